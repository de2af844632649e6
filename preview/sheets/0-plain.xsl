<?xml version="1.0"?>
<!-- Quillo CV - Resume: the "Plain" style. The whole CV as lines in one cell. -->
<!-- What the Word export (export/qlcv_word.py) relies on in this page: SIZE. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<!-- The fixed words in the CV's language; the program passes them (preview/CvWords.h). -->
<xsl:param name="word-dob" select="'DOB:'"/>
<xsl:param name="word-work" select="'Work:'"/>
<xsl:param name="word-home" select="'Home:'"/>
<xsl:param name="word-mobile" select="'Mobile:'"/>
<xsl:param name="word-email" select="'Email:'"/>
<xsl:param name="word-objective" select="'Objective'"/>
<xsl:param name="word-colon" select="':'"/>
<xsl:param name="word-skills" select="'Skills'"/>
<xsl:param name="word-education" select="'Education'"/>
<xsl:param name="word-experience" select="'Experience'"/>
<xsl:param name="word-interests" select="'Interests'"/>
<xsl:param name="word-referees" select="'Referees'"/>
<xsl:param name="word-phone" select="'Phone:'"/>
<xsl:param name="word-references" select="'References'"/>
<xsl:output method="html" doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>

<!-- No strip-space here: a field that holds only blanks is written, with its label. -->
<!-- Every small letter with a capital of its own in Latin-1, Latin Extended-A, Greek and
     Cyrillic, and that capital at the same place: translate() is all XSLT 1.0 has. -->
<xsl:variable name="lower" select="'abcdefghijklmnopqrstuvwxyz&#xB5;&#xE0;&#xE1;&#xE2;&#xE3;&#xE4;&#xE5;&#xE6;&#xE7;&#xE8;&#xE9;&#xEA;&#xEB;&#xEC;&#xED;&#xEE;&#xEF;&#xF0;&#xF1;&#xF2;&#xF3;&#xF4;&#xF5;&#xF6;&#xF8;&#xF9;&#xFA;&#xFB;&#xFC;&#xFD;&#xFE;&#xFF;&#x101;&#x103;&#x105;&#x107;&#x109;&#x10B;&#x10D;&#x10F;&#x111;&#x113;&#x115;&#x117;&#x119;&#x11B;&#x11D;&#x11F;&#x121;&#x123;&#x125;&#x127;&#x129;&#x12B;&#x12D;&#x12F;&#x131;&#x133;&#x135;&#x137;&#x13A;&#x13C;&#x13E;&#x140;&#x142;&#x144;&#x146;&#x148;&#x14B;&#x14D;&#x14F;&#x151;&#x153;&#x155;&#x157;&#x159;&#x15B;&#x15D;&#x15F;&#x161;&#x163;&#x165;&#x167;&#x169;&#x16B;&#x16D;&#x16F;&#x171;&#x173;&#x175;&#x177;&#x17A;&#x17C;&#x17E;&#x17F;&#x371;&#x373;&#x377;&#x37B;&#x37C;&#x37D;&#x3AC;&#x3AD;&#x3AE;&#x3AF;&#x3B1;&#x3B2;&#x3B3;&#x3B4;&#x3B5;&#x3B6;&#x3B7;&#x3B8;&#x3B9;&#x3BA;&#x3BB;&#x3BC;&#x3BD;&#x3BE;&#x3BF;&#x3C0;&#x3C1;&#x3C2;&#x3C3;&#x3C4;&#x3C5;&#x3C6;&#x3C7;&#x3C8;&#x3C9;&#x3CA;&#x3CB;&#x3CC;&#x3CD;&#x3CE;&#x3D0;&#x3D1;&#x3D5;&#x3D6;&#x3D7;&#x3D9;&#x3DB;&#x3DD;&#x3DF;&#x3E1;&#x3E3;&#x3E5;&#x3E7;&#x3E9;&#x3EB;&#x3ED;&#x3EF;&#x3F0;&#x3F1;&#x3F2;&#x3F3;&#x3F5;&#x3F8;&#x3FB;&#x430;&#x431;&#x432;&#x433;&#x434;&#x435;&#x436;&#x437;&#x438;&#x439;&#x43A;&#x43B;&#x43C;&#x43D;&#x43E;&#x43F;&#x440;&#x441;&#x442;&#x443;&#x444;&#x445;&#x446;&#x447;&#x448;&#x449;&#x44A;&#x44B;&#x44C;&#x44D;&#x44E;&#x44F;&#x450;&#x451;&#x452;&#x453;&#x454;&#x455;&#x456;&#x457;&#x458;&#x459;&#x45A;&#x45B;&#x45C;&#x45D;&#x45E;&#x45F;&#x461;&#x463;&#x465;&#x467;&#x469;&#x46B;&#x46D;&#x46F;&#x471;&#x473;&#x475;&#x477;&#x479;&#x47B;&#x47D;&#x47F;&#x481;&#x48B;&#x48D;&#x48F;&#x491;&#x493;&#x495;&#x497;&#x499;&#x49B;&#x49D;&#x49F;&#x4A1;&#x4A3;&#x4A5;&#x4A7;&#x4A9;&#x4AB;&#x4AD;&#x4AF;&#x4B1;&#x4B3;&#x4B5;&#x4B7;&#x4B9;&#x4BB;&#x4BD;&#x4BF;&#x4C2;&#x4C4;&#x4C6;&#x4C8;&#x4CA;&#x4CC;&#x4CE;&#x4CF;&#x4D1;&#x4D3;&#x4D5;&#x4D7;&#x4D9;&#x4DB;&#x4DD;&#x4DF;&#x4E1;&#x4E3;&#x4E5;&#x4E7;&#x4E9;&#x4EB;&#x4ED;&#x4EF;&#x4F1;&#x4F3;&#x4F5;&#x4F7;&#x4F9;&#x4FB;&#x4FD;&#x4FF;'"/>
<xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZ&#x39C;&#xC0;&#xC1;&#xC2;&#xC3;&#xC4;&#xC5;&#xC6;&#xC7;&#xC8;&#xC9;&#xCA;&#xCB;&#xCC;&#xCD;&#xCE;&#xCF;&#xD0;&#xD1;&#xD2;&#xD3;&#xD4;&#xD5;&#xD6;&#xD8;&#xD9;&#xDA;&#xDB;&#xDC;&#xDD;&#xDE;&#x178;&#x100;&#x102;&#x104;&#x106;&#x108;&#x10A;&#x10C;&#x10E;&#x110;&#x112;&#x114;&#x116;&#x118;&#x11A;&#x11C;&#x11E;&#x120;&#x122;&#x124;&#x126;&#x128;&#x12A;&#x12C;&#x12E;&#x49;&#x132;&#x134;&#x136;&#x139;&#x13B;&#x13D;&#x13F;&#x141;&#x143;&#x145;&#x147;&#x14A;&#x14C;&#x14E;&#x150;&#x152;&#x154;&#x156;&#x158;&#x15A;&#x15C;&#x15E;&#x160;&#x162;&#x164;&#x166;&#x168;&#x16A;&#x16C;&#x16E;&#x170;&#x172;&#x174;&#x176;&#x179;&#x17B;&#x17D;&#x53;&#x370;&#x372;&#x376;&#x3FD;&#x3FE;&#x3FF;&#x386;&#x388;&#x389;&#x38A;&#x391;&#x392;&#x393;&#x394;&#x395;&#x396;&#x397;&#x398;&#x399;&#x39A;&#x39B;&#x39C;&#x39D;&#x39E;&#x39F;&#x3A0;&#x3A1;&#x3A3;&#x3A3;&#x3A4;&#x3A5;&#x3A6;&#x3A7;&#x3A8;&#x3A9;&#x3AA;&#x3AB;&#x38C;&#x38E;&#x38F;&#x392;&#x398;&#x3A6;&#x3A0;&#x3CF;&#x3D8;&#x3DA;&#x3DC;&#x3DE;&#x3E0;&#x3E2;&#x3E4;&#x3E6;&#x3E8;&#x3EA;&#x3EC;&#x3EE;&#x39A;&#x3A1;&#x3F9;&#x37F;&#x395;&#x3F7;&#x3FA;&#x410;&#x411;&#x412;&#x413;&#x414;&#x415;&#x416;&#x417;&#x418;&#x419;&#x41A;&#x41B;&#x41C;&#x41D;&#x41E;&#x41F;&#x420;&#x421;&#x422;&#x423;&#x424;&#x425;&#x426;&#x427;&#x428;&#x429;&#x42A;&#x42B;&#x42C;&#x42D;&#x42E;&#x42F;&#x400;&#x401;&#x402;&#x403;&#x404;&#x405;&#x406;&#x407;&#x408;&#x409;&#x40A;&#x40B;&#x40C;&#x40D;&#x40E;&#x40F;&#x460;&#x462;&#x464;&#x466;&#x468;&#x46A;&#x46C;&#x46E;&#x470;&#x472;&#x474;&#x476;&#x478;&#x47A;&#x47C;&#x47E;&#x480;&#x48A;&#x48C;&#x48E;&#x490;&#x492;&#x494;&#x496;&#x498;&#x49A;&#x49C;&#x49E;&#x4A0;&#x4A2;&#x4A4;&#x4A6;&#x4A8;&#x4AA;&#x4AC;&#x4AE;&#x4B0;&#x4B2;&#x4B4;&#x4B6;&#x4B8;&#x4BA;&#x4BC;&#x4BE;&#x4C1;&#x4C3;&#x4C5;&#x4C7;&#x4C9;&#x4CB;&#x4CD;&#x4C0;&#x4D0;&#x4D2;&#x4D4;&#x4D6;&#x4D8;&#x4DA;&#x4DC;&#x4DE;&#x4E0;&#x4E2;&#x4E4;&#x4E6;&#x4E8;&#x4EA;&#x4EC;&#x4EE;&#x4F0;&#x4F2;&#x4F4;&#x4F6;&#x4F8;&#x4FA;&#x4FC;&#x4FE;'"/>

<!-- A value after a fixed word (DOB:, Email:) is isolated in a bdi: one typed in a
     right-to-left script keeps its own order and leaves the fixed word where it is. -->
<!-- A field's text: each line break typed into it as a line break (HTML shows a bare one as a
     blank), each web address in it as a link. -->
<xsl:template name="field">
<xsl:param name="text"/>
<xsl:call-template name="links"><xsl:with-param name="text" select="substring-before(concat($text, '&#10;'), '&#10;')"/></xsl:call-template>
<xsl:if test="substring-after($text, '&#10;') != ''"><br/><xsl:call-template name="field"><xsl:with-param name="text" select="substring-after($text, '&#10;')"/></xsl:call-template></xsl:if>
</xsl:template>

<!-- The first web address of a line (from http://, https:// or www. to the next blank, less a
     closing stop or bracket) as a link, then the rest of the line. -->
<xsl:template name="links">
<xsl:param name="text"/>
<xsl:variable name="http" select="string-length(substring-before(concat($text, 'http://'), 'http://'))"/>
<xsl:variable name="https" select="string-length(substring-before(concat($text, 'https://'), 'https://'))"/>
<xsl:variable name="www" select="string-length(substring-before(concat($text, 'www.'), 'www.'))"/>
<xsl:variable name="at">
<xsl:choose>
<xsl:when test="$http &lt;= $https and $http &lt;= $www"><xsl:value-of select="$http"/></xsl:when>
<xsl:when test="$https &lt;= $www"><xsl:value-of select="$https"/></xsl:when>
<xsl:otherwise><xsl:value-of select="$www"/></xsl:otherwise>
</xsl:choose>
</xsl:variable>
<xsl:variable name="from" select="substring($text, $at + 1)"/>
<xsl:variable name="url">
<xsl:call-template name="untrail"><xsl:with-param name="text" select="substring-before(concat(translate($from, '&#9;', ' '), ' '), ' ')"/></xsl:call-template>
</xsl:variable>
<xsl:choose>
<xsl:when test="$at &gt;= string-length($text)"><xsl:value-of select="$text"/></xsl:when>
<xsl:when test="string-length($url) &lt;= 8 - 4 * starts-with($url, 'www.') - starts-with($url, 'http://')">
<xsl:value-of select="substring($text, 1, $at + 1)"/>
<xsl:call-template name="links"><xsl:with-param name="text" select="substring($text, $at + 2)"/></xsl:call-template>
</xsl:when>
<xsl:otherwise>
<xsl:value-of select="substring($text, 1, $at)"/>
<a><xsl:attribute name="href"><xsl:if test="starts-with($url, 'www.')">http://</xsl:if><xsl:value-of select="$url"/></xsl:attribute><xsl:value-of select="$url"/></a>
<xsl:call-template name="links"><xsl:with-param name="text" select="substring($from, string-length($url) + 1)"/></xsl:call-template>
</xsl:otherwise>
</xsl:choose>
</xsl:template>

<!-- The text less the stops, quotes and closing brackets it ends with. -->
<xsl:template name="untrail">
<xsl:param name="text"/>
<xsl:variable name="stops">.,;:!?)]}"'</xsl:variable>
<xsl:choose>
<xsl:when test="$text != '' and contains($stops, substring($text, string-length($text)))">
<xsl:call-template name="untrail"><xsl:with-param name="text" select="substring($text, 1, string-length($text) - 1)"/></xsl:call-template>
</xsl:when>
<xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
</xsl:choose>
</xsl:template>

<!-- An e-mail address as a mailto: link; any other text as a field. -->
<xsl:template name="email">
<xsl:param name="text"/>
<xsl:choose>
<xsl:when test="contains($text, '@') and not(contains(normalize-space($text), ' '))"><a href="mailto:{normalize-space($text)}"><xsl:value-of select="$text"/></a></xsl:when>
<xsl:otherwise><xsl:call-template name="field"><xsl:with-param name="text" select="$text"/></xsl:call-template></xsl:otherwise>
</xsl:choose>
</xsl:template>

<xsl:template match="/">
<html>
<head>
<title></title>
<style type="text/css">
.arial { font-family: Arial, Helvetica, sans-serif; font-size: 10pt; color: #000000; }
.garamond { font-family: Garamond, serif; font-size: 12pt; color: #000000; }
.tahoma { font-family: Tahoma, sans-serif; font-size: 10pt; color: #000000; }
.timesnewroman { font-family: "Times New Roman", serif; font-size: 10pt; color: #000000; }
.verdana { font-family: Verdana, sans-serif; font-size: 8pt; color: #000000; }
.calibri { font-family: Calibri, sans-serif; font-size: 11pt; color: #000000; }
.cambria { font-family: Cambria, serif; font-size: 10pt; color: #000000; }
/* A line typed in a right-to-left script runs right to left, from the right. */
td { unicode-bidi: plaintext; }
/* A word longer than its column breaks inside it: the page is never scaled down to fit it. */
td { overflow-wrap: anywhere; }
/* Links look as the text around them. */
a { color: inherit; text-decoration: none; }
/* Wine's Tahoma, which stands in for Tahoma, sets its lines at the size of the font, so that
   they touch: Tahoma's own line pitch. */
table.tahoma { line-height: 1.2; }
/* On paper only: an entry, and a heading with what follows it, move to the next page whole. */
@media print {
/* Nothing is left after the last line to begin a page of its own: no bottom margin, no
   spacer that nothing follows; the closing rule stays with what it closes. */
body { margin-bottom: 0; }
/* EB Garamond's own line is one em, and its tall letters reach its top: Garamond's pitch,
   1.125 em, leaves room above them, so a line that starts a page prints no tops of letters at
   the foot of the page before. */
.garamond { line-height: 1.125; }
.keep { page-break-inside: avoid; break-inside: avoid; }
}
</style>
</head>
<body>
<table class="tahoma">
<tr>
<td>
<xsl:value-of select="translate(cv/personal/name, $lower, $upper)"/><br/>

<xsl:for-each select="cv/personal">
<xsl:if test="dob != ''"><xsl:value-of select="$word-dob"/><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="dob"/></xsl:call-template></bdi><br/></xsl:if>
<xsl:if test="address1 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address1"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address2 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address2"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address3 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address3"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address4 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address4"/></xsl:call-template><br/></xsl:if>
<xsl:if test="workphone != ''"><xsl:value-of select="$word-work"/><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="workphone"/></xsl:call-template></bdi><xsl:text disable-output-escaping="yes">&amp;nbsp;&amp;nbsp;&amp;nbsp;</xsl:text></xsl:if>
<xsl:if test="homephone != ''"><xsl:value-of select="$word-home"/><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="homephone"/></xsl:call-template></bdi><br/></xsl:if>
<xsl:if test="mobile != ''"><xsl:value-of select="$word-mobile"/><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="mobile"/></xsl:call-template></bdi><xsl:text disable-output-escaping="yes">&amp;nbsp;&amp;nbsp;&amp;nbsp;</xsl:text></xsl:if>
<xsl:if test="email != ''"><xsl:value-of select="$word-email"/><xsl:text>
</xsl:text><bdi><xsl:call-template name="email"><xsl:with-param name="text" select="email"/></xsl:call-template></bdi><br/></xsl:if>
</xsl:for-each>
<br/>

<xsl:if test="string(cv/objective) != ''">
<div class="keep">
<xsl:value-of select="translate($word-objective, $lower, $upper)"/><xsl:value-of select="$word-colon"/><xsl:text> </xsl:text><br/>
<xsl:call-template name="field"><xsl:with-param name="text" select="cv/objective"/></xsl:call-template>
<p></p>
</div>
</xsl:if>

<xsl:if test="string(cv/skillsets/skill) != ''">
<div class="keep">
<xsl:value-of select="translate($word-skills, $lower, $upper)"/><xsl:value-of select="$word-colon"/><xsl:text> </xsl:text><br/>
<xsl:for-each select="cv/skillsets/skill">
<xsl:call-template name="field"><xsl:with-param name="text" select="."/></xsl:call-template><br/>
</xsl:for-each>
<br/>
</div>
</xsl:if>

<xsl:if test="string(cv/edusets/education) != ''">
<xsl:for-each select="cv/edusets/education">
<div class="keep">
<xsl:if test="position() = 1"><xsl:value-of select="translate($word-education, $lower, $upper)"/><xsl:value-of select="$word-colon"/><xsl:text> </xsl:text><br/></xsl:if>
<xsl:if test="qualification != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="qualification"/></xsl:call-template><br/></xsl:if>
<xsl:if test="institution != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="institution"/></xsl:call-template><br/></xsl:if>
<xsl:if test="dates != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="dates"/></xsl:call-template><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="comments"/></xsl:call-template><p></p></xsl:if>
</div>
</xsl:for-each>
<p></p>
</xsl:if>

<xsl:if test="string(cv/empsets/employment) != ''">
<xsl:for-each select="cv/empsets/employment">
<div class="keep">
<xsl:if test="position() = 1"><xsl:value-of select="translate($word-experience, $lower, $upper)"/><xsl:value-of select="$word-colon"/><xsl:text> </xsl:text><br/></xsl:if>
<xsl:if test="position != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="position"/></xsl:call-template><br/></xsl:if>
<xsl:if test="employer != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="employer"/></xsl:call-template><br/></xsl:if>
<xsl:if test="duties != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="duties"/></xsl:call-template><br/></xsl:if>
<xsl:if test="dates != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="dates"/></xsl:call-template><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="comments"/></xsl:call-template><p></p></xsl:if>
</div>
</xsl:for-each>
<p></p>
</xsl:if>

<xsl:if test="string(cv/intsets/interest) != ''">
<div class="keep">
<xsl:value-of select="translate($word-interests, $lower, $upper)"/><xsl:value-of select="$word-colon"/><xsl:text> </xsl:text><br/>
<xsl:for-each select="cv/intsets/interest">
<xsl:call-template name="field"><xsl:with-param name="text" select="."/></xsl:call-template><br/>
</xsl:for-each>
<br/>
</div>
</xsl:if>

<xsl:if test="string(cv/refsets/referee) != ''">
<xsl:for-each select="cv/refsets/referee">
<div class="keep">
<xsl:if test="position() = 1"><xsl:value-of select="translate($word-referees, $lower, $upper)"/><xsl:value-of select="$word-colon"/><xsl:text> </xsl:text><br/></xsl:if>
<xsl:if test="name != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="name"/></xsl:call-template><br/></xsl:if>
<xsl:if test="title != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="title"/></xsl:call-template><br/></xsl:if>
<xsl:if test="organization != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="organization"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address1 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address1"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address2 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address2"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address3 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address3"/></xsl:call-template><br/></xsl:if>
<xsl:if test="phone != ''"><xsl:value-of select="$word-phone"/><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="phone"/></xsl:call-template></bdi><xsl:text disable-output-escaping="yes">&amp;nbsp;&amp;nbsp;&amp;nbsp;</xsl:text></xsl:if>
<xsl:if test="email != ''"><xsl:value-of select="$word-email"/><bdi><xsl:call-template name="email"><xsl:with-param name="text" select="email"/></xsl:call-template></bdi><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="comments"/></xsl:call-template><p></p></xsl:if>
</div>
</xsl:for-each>
<p></p>
</xsl:if>

<xsl:if test="string(cv/references) != ''">
<div class="keep">
<xsl:value-of select="translate($word-references, $lower, $upper)"/><xsl:value-of select="$word-colon"/><xsl:text> </xsl:text><br/>
<xsl:call-template name="field"><xsl:with-param name="text" select="cv/references"/></xsl:call-template>
<p></p>
</div>
</xsl:if>
</td>
</tr>
</table>
</body>
</html>
</xsl:template>

</xsl:stylesheet>
