<?xml version="1.0"?>
<!-- Quillo CV - Resume: the "Elegant" style. Ruled headings, an indented body and the contact details as a footer. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>

<!-- Strip whitespace-only text from the input: this keeps an entry that the user has not
     filled from being shown when the user has only touched the space bar. -->
<xsl:strip-space elements="*"/>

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
.head0 { font-size: 21pt; font-weight: 800; text-transform: capitalize; padding: 10pt; }
.head4 { font-size: 12pt; font-weight: normal; text-transform: uppercase; border-bottom: 1pt solid #C0C0C0; padding: 1pt; }
.foot { font-size: 10pt; text-transform: uppercase; }
.itals { font-style: italic; }
.hspace15 { padding: 15px; }
p.m5 { margin-top: 5px; margin-bottom: 5px; }
.vspace20 { height: 20px; }
.vspace30 { height: 30px; }
/* A line typed in a right-to-left script runs right to left, from the right. */
td { unicode-bidi: plaintext; }
/* On paper only: each entry, each heading with what follows it and the contact footer move to
   the next page whole. A group of rows is kept by laying it out as a table of its own. */
@media print {
/* EB Garamond draws its tall letters above its line: with more room a line that starts a page
   prints no tops of letters at the foot of the page before. */
.garamond { line-height: 1.2; }
body > table { display: block; }
body > table > tbody { display: table; width: 100%; }
tr, tbody { page-break-inside: avoid; break-inside: avoid; }
}
</style>
</head>
<body>
<table class="garamond" width="620" align="left" border="0">

<tr><td colspan="2" align="center" class="head0"><xsl:value-of select="cv/personal/name"/></td></tr>
<tr class="vspace20"><td colspan="2"></td></tr>

<xsl:if test="string(cv/objective) != ''">
<tbody>
<tr><td colspan="2" class="head4">Objective</td></tr>
<tr><td width="15%"></td><td><xsl:value-of select="cv/objective"/></td></tr>
</tbody>
<tr class="vspace30"><td colspan="2"></td></tr>
</xsl:if>

<xsl:if test="string(cv/skillsets) != ''">
<tbody>
<tr><td colspan="2" class="head4">Skills</td></tr>
<xsl:for-each select="cv/skillsets/skill">
<tr><td width="15%"></td><td align="left"><xsl:text disable-output-escaping="yes">&amp;bull;&amp;nbsp;</xsl:text><xsl:value-of select="."/><br/></td></tr>
</xsl:for-each>
</tbody>
<tr class="vspace30"><td colspan="2"></td></tr>
</xsl:if>

<xsl:if test="string(cv/empsets) != ''">
<xsl:for-each select="cv/empsets/employment">
<tbody>
<xsl:if test="position() = 1"><tr><td colspan="2" class="head4">Experience</td></tr></xsl:if>
<tr>
<td width="15%"></td>
<td>
<p class="m5"><font class="itals"><xsl:value-of select="position"/></font></p>
<xsl:if test="employer != ''"><xsl:value-of select="employer"/><br/></xsl:if>
<xsl:if test="dates != ''"><xsl:value-of select="dates"/><br/></xsl:if>
<xsl:if test="duties != ''"><xsl:value-of select="duties"/><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/></xsl:if>
</td>
</tr>
<tr class="vspace20"><td colspan="2"></td></tr>
</tbody>
</xsl:for-each>
<tr class="vspace30"><td colspan="2"></td></tr>
</xsl:if>

<xsl:if test="string(cv/edusets) != ''">
<xsl:for-each select="cv/edusets/education">
<tbody>
<xsl:if test="position() = 1"><tr><td colspan="2" class="head4">Education</td></tr></xsl:if>
<tr>
<td width="15%"></td>
<td>
<p class="m5"><font class="itals"><xsl:value-of select="qualification"/></font></p>
<xsl:if test="institution != ''"><xsl:value-of select="institution"/><br/></xsl:if>
<xsl:if test="dates != ''"><xsl:value-of select="dates"/><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><br/></xsl:if>
</td>
</tr>
<tr class="vspace20"><td colspan="2"></td></tr>
</tbody>
</xsl:for-each>
<tr class="vspace30"><td colspan="2"></td></tr>
</xsl:if>

<xsl:if test="string(cv/intsets) != ''">
<tbody>
<tr><td colspan="2" class="head4">Interests</td></tr>
<tr>
<td width="15%"></td>
<td align="left">
<xsl:for-each select="cv/intsets/interest"><xsl:text disable-output-escaping="yes">&amp;bull;&amp;nbsp;</xsl:text><xsl:value-of select="."/><br/></xsl:for-each>
</td>
</tr>
</tbody>
<tr class="vspace30"><td colspan="2"></td></tr>
</xsl:if>

<xsl:if test="string(cv/refsets) != ''">
<!-- A referee's title is left out of this style on purpose. -->
<xsl:for-each select="cv/refsets/referee">
<tbody>
<xsl:if test="position() = 1"><tr><td colspan="2" class="head4">Referees</td></tr></xsl:if>
<tr>
<td width="15%"></td>
<td>
<p class="m5"><font class="itals"><xsl:value-of select="name"/></font></p>
<xsl:if test="organization != ''"><xsl:value-of select="organization"/><br/></xsl:if>
<xsl:if test="address1 != ''"><xsl:value-of select="address1"/><br/></xsl:if>
<xsl:if test="address2 != ''"><xsl:value-of select="address2"/><br/></xsl:if>
<xsl:if test="address3 != ''"><xsl:value-of select="address3"/><br/></xsl:if>
<xsl:if test="phone != ''"><xsl:text> Phone:</xsl:text><xsl:value-of select="phone"/><br/></xsl:if>
<xsl:if test="email != ''"><xsl:text> Email:</xsl:text><xsl:value-of select="email"/><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><br/></xsl:if>
</td>
</tr>
</tbody>
</xsl:for-each>
</xsl:if>

<tr class="vspace30"><td colspan="2"></td></tr>

<xsl:if test="string(cv/references) != ''">
<tbody>
<tr><td colspan="2" class="head4">References</td></tr>
<tr><td width="15%"></td><td><xsl:value-of select="cv/references"/></td></tr>
</tbody>
<tr class="vspace30"><td colspan="2"></td></tr>
</xsl:if>

<!-- The contact details close the page; the date of birth is not shown in this style. -->
<xsl:if test="string(cv/personal) != ''">
<tbody>
<tr><td colspan="2" class="head4"><xsl:text disable-output-escaping="yes">&amp;nbsp;</xsl:text></td></tr>
<tr>
<td colspan="2" align="center" class="foot">
<xsl:for-each select="cv/personal">
<xsl:if test="address1 != ''"><xsl:value-of select="address1"/><xsl:text disable-output-escaping="yes">,&amp;nbsp;</xsl:text></xsl:if>
<xsl:if test="address2 != ''"><xsl:value-of select="address2"/><xsl:text disable-output-escaping="yes">,&amp;nbsp;</xsl:text></xsl:if>
<xsl:if test="address3 != ''"><xsl:value-of select="address3"/><xsl:text disable-output-escaping="yes">,&amp;nbsp;</xsl:text></xsl:if>
<xsl:if test="address4 != ''"><xsl:value-of select="address4"/></xsl:if>
<br/>
<xsl:if test="homephone != ''"><xsl:text> Home Phone:</xsl:text><xsl:value-of select="homephone"/><span class="hspace15"></span></xsl:if>
<xsl:if test="workphone != ''"><xsl:text> Work Phone:</xsl:text><xsl:value-of select="workphone"/><br/></xsl:if>
<xsl:if test="email != ''"><xsl:text> Email:</xsl:text><xsl:value-of select="email"/><span class="hspace15"></span></xsl:if>
<xsl:if test="mobile != ''"><xsl:text> Mobile:</xsl:text><xsl:value-of select="mobile"/></xsl:if>
</xsl:for-each>
</td>
</tr>
</tbody>
</xsl:if>

</table>
</body>
</html>
</xsl:template>

</xsl:stylesheet>
