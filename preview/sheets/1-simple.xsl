<?xml version="1.0"?>
<!-- Quillo CV - Resume: the "Simple" style. Headings in a narrow left column, the contact block centred. -->
<!-- What the Word export (export/qlcv_word.py) relies on in this page: GAP CELL_END_GAP SIZE TOP_ROWS. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<!-- The fixed words in the CV's language; the program passes them (preview/CvWords.h). -->
<xsl:param name="word-dob" select="'DOB:'"/>
<xsl:param name="word-work" select="'Work:'"/>
<xsl:param name="word-home" select="'Home:'"/>
<xsl:param name="word-mobile" select="'Mobile:'"/>
<xsl:param name="word-email" select="'Email:'"/>
<xsl:param name="word-objective" select="'Objective'"/>
<xsl:param name="word-skills" select="'Skills'"/>
<xsl:param name="word-education" select="'Education'"/>
<xsl:param name="word-experience" select="'Experience'"/>
<xsl:param name="word-interests" select="'Interests'"/>
<xsl:param name="word-referees" select="'Referees'"/>
<xsl:param name="word-references" select="'References'"/>
<xsl:output method="html" doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>

<!-- Strip whitespace-only text from the input: this keeps an entry that the user has not
     filled from being shown when the user has only touched the space bar. -->
<xsl:strip-space elements="*"/>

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

<!-- A spacer row. On paper one that nothing follows (end) is left off: it could only begin an
     empty page; one that only the closing rule follows (close) stays on the page before it. -->
<xsl:template name="spacer">
<xsl:param name="end" select="false()"/>
<xsl:param name="close" select="false()"/>
<xsl:param name="class" select="'vspace20'"/>
<xsl:choose>
<xsl:when test="$end"><tbody class="end"><tr class="{$class}"><td colspan="2"></td></tr></tbody></xsl:when>
<xsl:when test="$close"><tbody class="close"><tr class="{$class}"><td colspan="2"></td></tr></tbody></xsl:when>
<xsl:otherwise><tr class="{$class}"><td colspan="2"></td></tr></xsl:otherwise>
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
tr { vertical-align: top; }
.head1 { font-size: 12pt; font-weight: bold; text-transform: capitalize; }
.hspace5 { padding: 5px; }
.itals { font-style: italic; }
.vspace20 { height: 20px; }
/* A line typed in a right-to-left script runs right to left, from the right. */
td { unicode-bidi: plaintext; }
/* A word longer than its column breaks inside it: the page is never scaled down to fit it. */
td { overflow-wrap: anywhere; }
/* The headings' own words keep their width. */
td.head1 { overflow-wrap: normal; }
/* Links look as the text around them. */
a { color: inherit; text-decoration: none; }
/* Wine's Tahoma, which stands in for Tahoma, sets its lines at the size of the font, so that
   they touch: Tahoma's own line pitch. */
table.tahoma { line-height: 1.2; }
/* Bold text is drawn in bold faces only: an emboldened colour emoji is not drawn at all. */
.head1 { font-synthesis-weight: none; }
/* On paper only: a row (an entry, with its section's heading beside the first one) moves to
   the next page whole. */
@media print {
/* Nothing is left after the last line to begin a page of its own: no bottom margin, no
   spacer that nothing follows; the closing rule stays with what it closes. */
body { margin-bottom: 0; }
tbody.end { display: none; }
/* EB Garamond's own line is one em, and its tall letters reach its top: Garamond's pitch,
   1.125 em, leaves room above them, so a line that starts a page prints no tops of letters at
   the foot of the page before. */
.garamond { line-height: 1.125; }
tr { page-break-inside: avoid; break-inside: avoid; }
}
</style>
</head>
<body>
<table class="timesnewroman" width="620">

<tr><td colspan="2" align="center" class="head1"><xsl:call-template name="field"><xsl:with-param name="text" select="cv/personal/name"/></xsl:call-template></td></tr>

<tr>
<td colspan="2" align="center">
<xsl:for-each select="cv/personal">
<xsl:if test="dob != ''"><xsl:value-of select="$word-dob"/><xsl:text disable-output-escaping="yes">&amp;nbsp;</xsl:text><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="dob"/></xsl:call-template></bdi><br/><br/></xsl:if>
<xsl:if test="address1 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address1"/></xsl:call-template></xsl:if>
<xsl:if test="address2 != ''"><xsl:text disable-output-escaping="yes">,&amp;nbsp;</xsl:text><xsl:call-template name="field"><xsl:with-param name="text" select="address2"/></xsl:call-template></xsl:if>
<xsl:if test="address3 != ''"><xsl:text disable-output-escaping="yes">,&amp;nbsp;</xsl:text><xsl:call-template name="field"><xsl:with-param name="text" select="address3"/></xsl:call-template></xsl:if>
<xsl:if test="address4 != ''"><xsl:text disable-output-escaping="yes">,&amp;nbsp;</xsl:text><xsl:call-template name="field"><xsl:with-param name="text" select="address4"/></xsl:call-template></xsl:if>
<xsl:if test="address1 != '' or address2 != '' or address3 != '' or address4 != ''"><br/></xsl:if>
<xsl:if test="workphone != ''"><xsl:value-of select="$word-work"/><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="workphone"/></xsl:call-template></bdi><span class="hspace5"></span></xsl:if>
<xsl:if test="homephone != ''"><xsl:value-of select="$word-home"/><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="homephone"/></xsl:call-template></bdi></xsl:if>
<xsl:if test="workphone != '' or homephone != ''"><br/></xsl:if>
<xsl:if test="mobile != ''"><xsl:value-of select="$word-mobile"/><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="mobile"/></xsl:call-template></bdi><span class="hspace5"></span></xsl:if>
<xsl:if test="email != ''"><xsl:value-of select="$word-email"/><bdi><xsl:call-template name="email"><xsl:with-param name="text" select="email"/></xsl:call-template></bdi></xsl:if>
<xsl:if test="mobile != '' or email != ''"><br/></xsl:if>
</xsl:for-each>
</td>
</tr>

<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(string(cv/objective) != '' or string(cv/skillsets/skill) != '' or cv/edusets/education[. != ''] or cv/empsets/employment[. != ''] or string(cv/intsets/interest) != '' or cv/refsets/referee[. != ''] or string(cv/references) != '')"/></xsl:call-template>

<xsl:if test="string(cv/objective) != ''">
<tr>
<td width="100" class="head1"><xsl:value-of select="$word-objective"/></td>
<td width="660" valign="bottom" class="itals"><xsl:call-template name="field"><xsl:with-param name="text" select="cv/objective"/></xsl:call-template></td>
</tr>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(string(cv/skillsets/skill) != '' or cv/edusets/education[. != ''] or cv/empsets/employment[. != ''] or string(cv/intsets/interest) != '' or cv/refsets/referee[. != ''] or string(cv/references) != '')"/></xsl:call-template>
</xsl:if>

<xsl:if test="string(cv/skillsets/skill) != ''">
<xsl:for-each select="cv/skillsets/skill">
<tr>
<td width="100" class="head1"><xsl:if test="position() = 1"><xsl:value-of select="$word-skills"/></xsl:if></td>
<td><xsl:call-template name="field"><xsl:with-param name="text" select="."/></xsl:call-template><br/></td>
</tr>
</xsl:for-each>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(cv/edusets/education[. != ''] or cv/empsets/employment[. != ''] or string(cv/intsets/interest) != '' or cv/refsets/referee[. != ''] or string(cv/references) != '')"/></xsl:call-template>
</xsl:if>

<xsl:if test="cv/edusets/education[. != '']">
<xsl:for-each select="cv/edusets/education">
<tr>
<td width="100" class="head1"><xsl:if test="position() = 1"><xsl:value-of select="$word-education"/></xsl:if></td>
<td>
<xsl:text disable-output-escaping="yes">&amp;bull;&amp;nbsp;</xsl:text>
<xsl:if test="qualification != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="qualification"/></xsl:call-template><br/></xsl:if>
<xsl:if test="institution != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="institution"/></xsl:call-template><br/></xsl:if>
<xsl:if test="dates != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="dates"/></xsl:call-template><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="comments"/></xsl:call-template><br/></xsl:if>
<br/>
</td>
</tr>
</xsl:for-each>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(cv/empsets/employment[. != ''] or string(cv/intsets/interest) != '' or cv/refsets/referee[. != ''] or string(cv/references) != '')"/></xsl:call-template>
</xsl:if>

<xsl:if test="cv/empsets/employment[. != '']">
<xsl:for-each select="cv/empsets/employment">
<tr>
<td width="100" class="head1"><xsl:if test="position() = 1"><xsl:value-of select="$word-experience"/></xsl:if></td>
<td>
<xsl:if test="position != ''"><xsl:text disable-output-escaping="yes">&amp;bull;&amp;nbsp;</xsl:text><xsl:call-template name="field"><xsl:with-param name="text" select="position"/></xsl:call-template><br/></xsl:if>
<xsl:if test="employer != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="employer"/></xsl:call-template><br/></xsl:if>
<xsl:if test="dates != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="dates"/></xsl:call-template><br/></xsl:if>
<xsl:if test="duties != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="duties"/></xsl:call-template><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="comments"/></xsl:call-template><br/></xsl:if>
<br/>
</td>
</tr>
</xsl:for-each>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(string(cv/intsets/interest) != '' or cv/refsets/referee[. != ''] or string(cv/references) != '')"/></xsl:call-template>
</xsl:if>

<xsl:if test="string(cv/intsets/interest) != ''">
<tr>
<td width="100" class="head1"><xsl:value-of select="$word-interests"/></td>
<td>
<xsl:for-each select="cv/intsets/interest"><xsl:call-template name="field"><xsl:with-param name="text" select="."/></xsl:call-template><br/></xsl:for-each>
</td>
</tr>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(cv/refsets/referee[. != ''] or string(cv/references) != '')"/></xsl:call-template>
</xsl:if>

<xsl:if test="cv/refsets/referee[. != '']">
<xsl:for-each select="cv/refsets/referee">
<tr>
<td width="100" class="head1"><xsl:if test="position() = 1"><xsl:value-of select="$word-referees"/></xsl:if></td>
<td>
<xsl:if test="name != ''"><xsl:text disable-output-escaping="yes">&amp;bull;&amp;nbsp;</xsl:text><xsl:call-template name="field"><xsl:with-param name="text" select="name"/></xsl:call-template><br/></xsl:if>
<xsl:if test="title != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="title"/></xsl:call-template><br/></xsl:if>
<xsl:if test="organization != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="organization"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address1 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address1"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address2 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address2"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address3 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address3"/></xsl:call-template><br/></xsl:if>
<xsl:if test="phone != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="phone"/></xsl:call-template><br/></xsl:if>
<xsl:if test="email != ''"><xsl:call-template name="email"><xsl:with-param name="text" select="email"/></xsl:call-template><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="comments"/></xsl:call-template><br/></xsl:if>
<br/>
</td>
</tr>
</xsl:for-each>
</xsl:if>

<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(string(cv/references) != '')"/></xsl:call-template>

<xsl:if test="string(cv/references) != ''">
<tr>
<td width="100" class="head1"><xsl:value-of select="$word-references"/></td>
<td width="660" valign="bottom"><xsl:call-template name="field"><xsl:with-param name="text" select="cv/references"/></xsl:call-template></td>
</tr>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="true()"/></xsl:call-template>
</xsl:if>

</table>
</body>
</html>
</xsl:template>

</xsl:stylesheet>
