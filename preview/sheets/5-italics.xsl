<?xml version="1.0"?>
<!-- Quillo CV - Resume: the "Italics" style. Italic headings in a left column, each section under a rule. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>

<!-- Strip whitespace-only text from the input: this keeps an entry that the user has not
     filled from being shown when the user has only touched the space bar. -->
<xsl:strip-space elements="*"/>

<xsl:template name="rule">
<tr><td colspan="3"><hr/></td></tr>
</xsl:template>

<xsl:template name="spacer">
<tr class="vspace20"><td colspan="3"></td></tr>
</xsl:template>

<xsl:template name="bullet">
<xsl:text disable-output-escaping="yes">&amp;bull;&amp;nbsp;</xsl:text>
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
tr { vertical-align: top; }
.head3 { font-size: 16pt; font-weight: 800; text-transform: capitalize; padding: 10pt; text-align: center; vertical-align: top; }
.head7 { font-family: "Times New Roman", Times, serif; font-size: 16pt; font-style: italic; }
.vspace20 { height: 20px; }
/* A line typed in a right-to-left script runs right to left, from the right. */
td { unicode-bidi: plaintext; }
/* The table is left-aligned for left-to-right text; a right-to-left line starts at the right. */
td:not([align]) { text-align: start; }
/* On paper only: each section's rule, heading and first entry, and every other entry move to the
   next page whole. A group of rows is kept by laying it out as a table of its own; its columns
   keep the widths of the page's first row. */
@media print {
/* EB Garamond draws its tall letters above its line: with more room a line that starts a page
   prints no tops of letters at the foot of the page before. */
.garamond { line-height: 1.2; }
body > table { display: block; }
body > table > tbody { display: table; width: 100%; }
td.head7 { width: 20%; }
td.head7 + td { width: 2%; }
tr, tbody { page-break-inside: avoid; break-inside: avoid; }
}
</style>
</head>
<body>
<table class="timesnewroman" width="620" border="0" style="text-align: left;">

<tr><td width="20%"></td><td width="2%"></td><td></td></tr>

<xsl:if test="cv/personal/name != ''">
<tr>
<td colspan="3" align="center">
<span class="head7">Curriculum Vitae of</span><br/><br/>
<span class="head3"><xsl:value-of select="cv/personal/name"/></span>
</td>
</tr>
</xsl:if>

<tr><td colspan="3"></td></tr>
<tr><td colspan="3"></td></tr>

<xsl:if test="string(cv/personal) != ''">
<tbody>
<xsl:call-template name="rule"/>
<tr>
<td class="head7"><xsl:text> Personal </xsl:text><br/><xsl:text> Details</xsl:text></td>
<td></td>
<td>
<xsl:for-each select="cv/personal">
<xsl:if test="dob != ''"><xsl:text> DOB:</xsl:text><xsl:value-of select="dob"/><br/><br/></xsl:if>
<xsl:if test="address1 != ''"><xsl:value-of select="address1"/><br/></xsl:if>
<xsl:if test="address2 != ''"><xsl:value-of select="address2"/><br/></xsl:if>
<xsl:if test="address3 != ''"><xsl:value-of select="address3"/><br/></xsl:if>
<xsl:if test="address4 != ''"><xsl:value-of select="address4"/><br/></xsl:if>
<br/>
<xsl:if test="homephone != ''"><xsl:text> Home:</xsl:text><xsl:value-of select="homephone"/><br/></xsl:if>
<xsl:if test="workphone != ''"><xsl:text> Work:
</xsl:text><xsl:value-of select="workphone"/><br/></xsl:if>
<xsl:if test="mobile != ''"><xsl:text> Mobile:</xsl:text><xsl:value-of select="mobile"/><br/></xsl:if>
<xsl:if test="email != ''"><xsl:text> Email:</xsl:text><xsl:value-of select="email"/><br/></xsl:if>
</xsl:for-each>
</td>
</tr>
</tbody>
</xsl:if>

<xsl:call-template name="spacer"/>

<xsl:if test="string(cv/objective) != ''">
<tbody>
<xsl:call-template name="rule"/>
<tr>
<td class="head7">Objective</td>
<td></td>
<td><xsl:value-of select="cv/objective"/></td>
</tr>
</tbody>
<xsl:call-template name="spacer"/>
</xsl:if>

<xsl:if test="string(cv/skillsets) != ''">
<tbody>
<xsl:call-template name="rule"/>
<tr>
<td class="head7"><xsl:text disable-output-escaping="yes"> Skills&amp;nbsp;&amp;&amp;nbsp;</xsl:text><br/><xsl:text> Abilities</xsl:text></td>
<td></td>
<td>
<xsl:for-each select="cv/skillsets/skill"><xsl:call-template name="bullet"/><xsl:value-of select="."/><br/></xsl:for-each>
</td>
</tr>
</tbody>
<xsl:call-template name="spacer"/>
</xsl:if>

<xsl:if test="string(cv/empsets) != ''">
<xsl:for-each select="cv/empsets/employment">
<tbody>
<xsl:if test="position() = 1"><xsl:call-template name="rule"/></xsl:if>
<tr>
<td class="head7"><xsl:if test="position() = 1">Professional Experience</xsl:if></td>
<td></td>
<td>
<xsl:if test="position != ''"><xsl:call-template name="bullet"/><xsl:value-of select="position"/><br/></xsl:if>
<xsl:if test="employer != ''"><xsl:value-of select="employer"/><br/></xsl:if>
<xsl:if test="duties != ''"><xsl:value-of select="duties"/><br/></xsl:if>
<xsl:if test="dates != ''"><xsl:value-of select="dates"/><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><br/></xsl:if>
<br/>
</td>
</tr>
</tbody>
</xsl:for-each>
<xsl:call-template name="spacer"/>
</xsl:if>

<xsl:if test="string(cv/edusets) != ''">
<xsl:for-each select="cv/edusets/education">
<tbody>
<xsl:if test="position() = 1"><xsl:call-template name="rule"/></xsl:if>
<tr>
<td class="head7"><xsl:if test="position() = 1">Educational Qualifications</xsl:if></td>
<td></td>
<td>
<xsl:if test="qualification != ''"><xsl:call-template name="bullet"/><xsl:value-of select="qualification"/><br/></xsl:if>
<xsl:if test="institution != ''"><xsl:value-of select="institution"/><br/></xsl:if>
<xsl:if test="dates != ''"><xsl:value-of select="dates"/><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><br/></xsl:if>
<br/>
</td>
</tr>
</tbody>
</xsl:for-each>
<xsl:call-template name="spacer"/>
</xsl:if>

<xsl:if test="string(cv/intsets) != ''">
<tbody>
<xsl:call-template name="rule"/>
<tr>
<td class="head7">Personal Interests</td>
<td></td>
<td>
<xsl:for-each select="cv/intsets/interest"><xsl:call-template name="bullet"/><xsl:value-of select="."/><br/></xsl:for-each>
</td>
</tr>
</tbody>
<xsl:call-template name="spacer"/>
</xsl:if>

<xsl:if test="string(cv/refsets) != ''">
<xsl:for-each select="cv/refsets/referee">
<tbody>
<xsl:if test="position() = 1"><xsl:call-template name="rule"/></xsl:if>
<tr>
<td class="head7"><xsl:if test="position() = 1">Referees</xsl:if></td>
<td></td>
<td>
<xsl:if test="name != ''"><xsl:call-template name="bullet"/><xsl:value-of select="name"/><br/></xsl:if>
<xsl:if test="title != ''"><xsl:value-of select="title"/><br/></xsl:if>
<xsl:if test="organization != ''"><xsl:value-of select="organization"/><br/></xsl:if>
<xsl:if test="address1 != ''"><xsl:value-of select="address1"/><br/></xsl:if>
<xsl:if test="address2 != ''"><xsl:value-of select="address2"/><br/></xsl:if>
<xsl:if test="address3 != ''"><xsl:value-of select="address3"/><br/></xsl:if>
<xsl:if test="phone != ''"><xsl:value-of select="phone"/><br/></xsl:if>
<xsl:if test="email != ''"><xsl:value-of select="email"/><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><br/></xsl:if>
<br/>
</td>
</tr>
</tbody>
</xsl:for-each>
</xsl:if>

<xsl:call-template name="spacer"/>

<xsl:if test="string(cv/references) != ''">
<tbody>
<xsl:call-template name="rule"/>
<tr>
<td class="head7">References</td>
<td></td>
<td><xsl:value-of select="cv/references"/></td>
</tr>
</tbody>
<xsl:call-template name="spacer"/>
</xsl:if>

<xsl:call-template name="spacer"/>

</table>
</body>
</html>
</xsl:template>

</xsl:stylesheet>
