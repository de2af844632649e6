<?xml version="1.0"?>
<!-- Quillo CV - Resume: the "Grey2" style. Section headings between grey rules, dates and contact details to the right. -->
<!-- What the Word export (export/qlcv_word.py) relies on in this page: SIZE TOP_ROWS. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<!-- The fixed words in the CV's language; the program passes them (preview/CvWords.h). -->
<xsl:param name="word-dob" select="'DOB:'"/>
<xsl:param name="word-homephone" select="'Homephone:'"/>
<xsl:param name="word-mobile" select="'Mobile:'"/>
<xsl:param name="word-workphone" select="'Workphone:'"/>
<xsl:param name="word-email" select="'Email:'"/>
<xsl:param name="word-objective" select="'Objective'"/>
<xsl:param name="word-skills" select="'Skills'"/>
<xsl:param name="word-professional-experience" select="'Professional Experience'"/>
<xsl:param name="word-education" select="'Education'"/>
<xsl:param name="word-interests" select="'Interests'"/>
<xsl:param name="word-referees" select="'Referees'"/>
<xsl:param name="word-references" select="'References'"/>
<xsl:output method="html" doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>

<!-- Strip whitespace-only text from the input: this keeps an entry that the user has not
     filled from being shown when the user has only touched the space bar. -->
<xsl:strip-space elements="*"/>

<!-- A section heading: the heading text between a thick and a thin grey rule. -->
<xsl:template name="heading">
<xsl:param name="text"/>
<tr><td colspan="2"><hr class="hr3"/><div class="head1"><xsl:value-of select="$text"/></div><hr class="hr1"/><br/></td></tr>
</xsl:template>

<xsl:template name="bullet">
<xsl:text disable-output-escaping="yes">&amp;bull;&amp;nbsp;</xsl:text>
</xsl:template>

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
     empty page. The one that only the closing rule follows (close) is written, with the rule, into
     the last entry, so that the rule moves with it. -->
<!-- The closing rule, after the spacer of the section before it. -->
<xsl:template name="closing">
<tr class="vspace20"><td colspan="2"></td></tr>
<tr><td colspan="2"><hr class="hr1"/></td></tr>
</xsl:template>

<xsl:template name="spacer">
<xsl:param name="end" select="false()"/>
<xsl:param name="close" select="false()"/>
<xsl:param name="class" select="'vspace20'"/>
<xsl:choose>
<xsl:when test="$end"><tbody class="end"><tr class="{$class}"><td colspan="2"></td></tr></tbody></xsl:when>
<xsl:when test="$close"/>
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
.head5 { font-size: 10pt; font-weight: 800; text-transform: capitalize; background-color: #cccccc; }
.head2 { font-size: 9pt; font-weight: 800; text-transform: capitalize; }
.hr1 { color: #CCCCCC; background-color: #CCCCCC; border: 0; height: 1px; margin-left: auto; margin-right: auto; }
.head1 { font-size: 12pt; font-weight: 800; text-transform: capitalize; }
.hr3 { color: #CCCCCC; background-color: #CCCCCC; border: 0; height: 3px; margin-left: auto; margin-right: auto; }
.vspace20 { height: 20px; }
/* A line typed in a right-to-left script runs right to left, from the right. */
td { unicode-bidi: plaintext; }
/* A word longer than its column breaks inside it: the page is never scaled down to fit it. */
td { overflow-wrap: anywhere; }
/* Links look as the text around them. */
a { color: inherit; text-decoration: none; }
/* Wine's Tahoma, which stands in for Tahoma, sets its lines at the size of the font, so that
   they touch: Tahoma's own line pitch. */
table.tahoma { line-height: 1.2; }
/* Bold text is drawn in bold faces only: an emboldened colour emoji is not drawn at all. */
.head5, .head2, .head1 { font-synthesis-weight: none; }
/* On paper only: each entry, each heading with what follows it move to the next page whole.
   A group of rows is kept by laying it out as a table of its own; its two columns keep the
   halves of the page's table. */
@media print {
/* Nothing is left after the last line to begin a page of its own: no bottom margin, no
   spacer that nothing follows. */
body { margin-bottom: 0; }
tbody.end { display: none; }
/* EB Garamond's own line is one em, and its tall letters reach its top: Garamond's pitch,
   1.125 em, leaves room above them, so a line that starts a page prints no tops of letters at
   the foot of the page before. */
.garamond { line-height: 1.125; }
body > table { display: block; }
body > table > tbody { display: table; width: 100%; }
body > table > tbody > tr > td:first-child:not([colspan]) { width: 50%; }
tr, tbody { page-break-inside: avoid; break-inside: avoid; }
}
</style>
</head>
<body>
<table class="tahoma" width="620" border="0">

<xsl:for-each select="cv/personal">
<xsl:if test="name != ''">
<tr><td colspan="2" align="center" class="head1"><xsl:call-template name="field"><xsl:with-param name="text" select="name"/></xsl:call-template></td></tr>
</xsl:if>
<xsl:if test="dob != ''">
<tr><td colspan="2" align="left"><xsl:text> </xsl:text><xsl:value-of select="$word-dob"/><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="dob"/></xsl:call-template></bdi><br/></td></tr>
</xsl:if>
</xsl:for-each>

<tr>
<td width="50%">
<xsl:for-each select="cv/personal">
<xsl:if test="address1 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address1"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address2 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address2"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address3 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address3"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address4 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address4"/></xsl:call-template><br/></xsl:if>
</xsl:for-each>
</td>
<td align="right">
<xsl:for-each select="cv/personal">
<xsl:if test="homephone != ''"><xsl:text> </xsl:text><xsl:value-of select="$word-homephone"/><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="homephone"/></xsl:call-template></bdi><br/></xsl:if>
<xsl:if test="mobile != ''"><xsl:text> </xsl:text><xsl:value-of select="$word-mobile"/><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="mobile"/></xsl:call-template></bdi><br/></xsl:if>
<xsl:if test="workphone != ''"><xsl:text> </xsl:text><xsl:value-of select="$word-workphone"/><bdi><xsl:call-template name="field"><xsl:with-param name="text" select="workphone"/></xsl:call-template></bdi><br/></xsl:if>
<xsl:if test="email != ''"><xsl:text> </xsl:text><xsl:value-of select="$word-email"/><bdi><xsl:call-template name="email"><xsl:with-param name="text" select="email"/></xsl:call-template></bdi></xsl:if>
</xsl:for-each>
</td>
</tr>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(string(cv/objective) != '' or cv/skillsets/skill[. != ''] or string(cv/empsets) != '' or string(cv/edusets) != '' or cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '' or cv/objective/text() or cv/references/text())"/><xsl:with-param name="close" select="not(string(cv/objective) != '' or cv/skillsets/skill[. != ''] or string(cv/empsets) != '' or string(cv/edusets) != '' or cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '') and (cv/objective/text() or cv/references/text())"/></xsl:call-template>

<xsl:if test="string(cv/objective) != ''">
<tbody>
<xsl:call-template name="heading"><xsl:with-param name="text" select="$word-objective"/></xsl:call-template>
<tr><td colspan="2"><xsl:call-template name="field"><xsl:with-param name="text" select="cv/objective"/></xsl:call-template></td></tr>
<xsl:if test="not(cv/skillsets/skill[. != ''] or string(cv/empsets) != '' or string(cv/edusets) != '' or cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '') and (cv/objective/text() or cv/references/text())"><xsl:call-template name="closing"/></xsl:if>
</tbody>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(cv/skillsets/skill[. != ''] or string(cv/empsets) != '' or string(cv/edusets) != '' or cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '' or cv/objective/text() or cv/references/text())"/><xsl:with-param name="close" select="not(cv/skillsets/skill[. != ''] or string(cv/empsets) != '' or string(cv/edusets) != '' or cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '') and (cv/objective/text() or cv/references/text())"/></xsl:call-template>
</xsl:if>

<xsl:if test="cv/skillsets/skill[. != '']">
<xsl:for-each select="cv/skillsets/skill">
<tbody>
<xsl:if test="position() = 1"><xsl:call-template name="heading"><xsl:with-param name="text" select="$word-skills"/></xsl:call-template></xsl:if>
<tr><td colspan="2"><xsl:call-template name="bullet"/><xsl:call-template name="field"><xsl:with-param name="text" select="."/></xsl:call-template><br/></td></tr>
<xsl:if test="position() = last() and (not(string(cv/empsets) != '' or string(cv/edusets) != '' or cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '') and (cv/objective/text() or cv/references/text()))"><xsl:call-template name="closing"/></xsl:if>
</tbody>
</xsl:for-each>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(string(cv/empsets) != '' or string(cv/edusets) != '' or cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '' or cv/objective/text() or cv/references/text())"/><xsl:with-param name="close" select="not(string(cv/empsets) != '' or string(cv/edusets) != '' or cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '') and (cv/objective/text() or cv/references/text())"/></xsl:call-template>
</xsl:if>

<xsl:if test="string(cv/empsets) != ''">
<xsl:for-each select="cv/empsets/employment">
<tbody>
<xsl:if test="position() = 1"><xsl:call-template name="heading"><xsl:with-param name="text" select="$word-professional-experience"/></xsl:call-template></xsl:if>
<xsl:if test="position != ''">
<tr><td colspan="2" align="center" class="head2"><xsl:call-template name="field"><xsl:with-param name="text" select="position"/></xsl:call-template></td></tr>
</xsl:if>
<tr><td><xsl:call-template name="field"><xsl:with-param name="text" select="employer"/></xsl:call-template></td><td align="right"><xsl:call-template name="field"><xsl:with-param name="text" select="dates"/></xsl:call-template></td></tr>
<xsl:if test="duties != '' or comments != ''">
<tr>
<td colspan="2">
<xsl:if test="duties != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="duties"/></xsl:call-template><br/></xsl:if>
<xsl:call-template name="field"><xsl:with-param name="text" select="comments"/></xsl:call-template><br/>
</td>
</tr>
</xsl:if>
<tr class="vspace20"><td colspan="2"></td></tr>
<xsl:if test="position() = last() and (not(string(cv/edusets) != '' or cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '') and (cv/objective/text() or cv/references/text()))"><xsl:call-template name="closing"/></xsl:if>
</tbody>
</xsl:for-each>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(string(cv/edusets) != '' or cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '' or cv/objective/text() or cv/references/text())"/><xsl:with-param name="close" select="not(string(cv/edusets) != '' or cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '') and (cv/objective/text() or cv/references/text())"/></xsl:call-template>
</xsl:if>

<xsl:if test="string(cv/edusets) != ''">
<xsl:for-each select="cv/edusets/education">
<tbody>
<xsl:if test="position() = 1"><xsl:call-template name="heading"><xsl:with-param name="text" select="$word-education"/></xsl:call-template></xsl:if>
<xsl:if test="qualification != ''">
<tr><td colspan="2" align="center" class="head2"><xsl:call-template name="field"><xsl:with-param name="text" select="qualification"/></xsl:call-template></td></tr>
</xsl:if>
<tr><td><xsl:call-template name="field"><xsl:with-param name="text" select="institution"/></xsl:call-template></td><td align="right"><xsl:call-template name="field"><xsl:with-param name="text" select="dates"/></xsl:call-template></td></tr>
<xsl:if test="comments != ''">
<tr><td colspan="2"><xsl:call-template name="field"><xsl:with-param name="text" select="comments"/></xsl:call-template><br/></td></tr>
</xsl:if>
<tr class="vspace20"><td colspan="2"></td></tr>
<xsl:if test="position() = last() and (not(cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '') and (cv/objective/text() or cv/references/text()))"><xsl:call-template name="closing"/></xsl:if>
</tbody>
</xsl:for-each>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '' or cv/objective/text() or cv/references/text())"/><xsl:with-param name="close" select="not(cv/intsets/interest[. != ''] or string(cv/refsets) != '' or string(cv/references) != '') and (cv/objective/text() or cv/references/text())"/></xsl:call-template>
</xsl:if>

<xsl:if test="cv/intsets/interest[. != '']">
<tbody>
<xsl:call-template name="heading"><xsl:with-param name="text" select="$word-interests"/></xsl:call-template>
<tr>
<td colspan="2">
<xsl:for-each select="cv/intsets/interest"><xsl:call-template name="bullet"/><xsl:call-template name="field"><xsl:with-param name="text" select="."/></xsl:call-template><br/></xsl:for-each>
</td>
</tr>
<xsl:if test="not(string(cv/refsets) != '' or string(cv/references) != '') and (cv/objective/text() or cv/references/text())"><xsl:call-template name="closing"/></xsl:if>
</tbody>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(string(cv/refsets) != '' or string(cv/references) != '' or cv/objective/text() or cv/references/text())"/><xsl:with-param name="close" select="not(string(cv/refsets) != '' or string(cv/references) != '') and (cv/objective/text() or cv/references/text())"/></xsl:call-template>
</xsl:if>

<xsl:if test="string(cv/refsets) != ''">
<xsl:for-each select="cv/refsets/referee">
<tbody>
<xsl:if test="position() = 1"><xsl:call-template name="heading"><xsl:with-param name="text" select="$word-referees"/></xsl:call-template></xsl:if>
<xsl:if test="name != ''">
<tr><td colspan="2" align="center" class="head2"><xsl:call-template name="field"><xsl:with-param name="text" select="name"/></xsl:call-template></td></tr>
</xsl:if>
<tr><td><xsl:call-template name="field"><xsl:with-param name="text" select="title"/></xsl:call-template></td><td align="right"><xsl:call-template name="field"><xsl:with-param name="text" select="organization"/></xsl:call-template></td></tr>
<tr>
<td>
<xsl:if test="address1 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address1"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address2 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address2"/></xsl:call-template><br/></xsl:if>
<xsl:if test="address3 != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="address3"/></xsl:call-template><br/></xsl:if>
</td>
<td align="right">
<xsl:if test="phone != ''"><xsl:call-template name="field"><xsl:with-param name="text" select="phone"/></xsl:call-template><br/></xsl:if>
<xsl:if test="email != ''"><xsl:call-template name="email"><xsl:with-param name="text" select="email"/></xsl:call-template><br/></xsl:if>
</td>
</tr>
<xsl:if test="comments != ''">
<tr><td colspan="2"><xsl:call-template name="field"><xsl:with-param name="text" select="comments"/></xsl:call-template></td></tr>
</xsl:if>
<xsl:if test="position() = last() and (not(string(cv/references) != '') and (cv/objective/text() or cv/references/text()))"><xsl:call-template name="closing"/></xsl:if>
</tbody>
</xsl:for-each>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(string(cv/references) != '' or cv/objective/text() or cv/references/text())"/><xsl:with-param name="close" select="not(string(cv/references) != '') and (cv/objective/text() or cv/references/text())"/></xsl:call-template>
</xsl:if>

<xsl:if test="string(cv/references) != ''">
<tbody>
<xsl:call-template name="heading"><xsl:with-param name="text" select="$word-references"/></xsl:call-template>
<tr><td colspan="2"><xsl:call-template name="field"><xsl:with-param name="text" select="cv/references"/></xsl:call-template></td></tr>
<xsl:if test="cv/objective/text() or cv/references/text()"><xsl:call-template name="closing"/></xsl:if>
</tbody>
<xsl:call-template name="spacer"><xsl:with-param name="end" select="not(cv/objective/text() or cv/references/text())"/><xsl:with-param name="close" select="cv/objective/text() or cv/references/text()"/></xsl:call-template>
</xsl:if>


</table>
</body>
</html>
</xsl:template>

</xsl:stylesheet>
