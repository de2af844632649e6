<?xml version="1.0"?>
<!-- Quillo CV - Resume: the "Simple" style. Headings in a narrow left column, the contact block centred. -->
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
.head1 { font-size: 12pt; font-weight: bold; text-transform: capitalize; }
.hspace5 { padding: 5px; }
.itals { font-style: italic; }
.vspace20 { height: 20px; }
/* A line typed in a right-to-left script runs right to left, from the right. */
td { unicode-bidi: plaintext; }
/* On paper only: a row (an entry, with its section's heading beside the first one) moves to
   the next page whole. */
@media print {
/* EB Garamond draws its tall letters above its line: with more room a line that starts a page
   prints no tops of letters at the foot of the page before. */
.garamond { line-height: 1.2; }
tr { page-break-inside: avoid; break-inside: avoid; }
}
</style>
</head>
<body>
<table class="timesnewroman" width="620">

<tr><td colspan="2" align="center" class="head1"><xsl:value-of select="cv/personal/name"/></td></tr>

<tr>
<td colspan="2" align="center">
<xsl:for-each select="cv/personal">
<xsl:if test="dob != ''"><xsl:text>DOB:</xsl:text><xsl:text disable-output-escaping="yes">&amp;nbsp;</xsl:text><xsl:value-of select="dob"/><br/><br/></xsl:if>
<xsl:if test="address1 != ''"><xsl:value-of select="address1"/></xsl:if>
<xsl:if test="address2 != ''"><xsl:text disable-output-escaping="yes">,&amp;nbsp;</xsl:text><xsl:value-of select="address2"/></xsl:if>
<xsl:if test="address3 != ''"><xsl:text disable-output-escaping="yes">,&amp;nbsp;</xsl:text><xsl:value-of select="address3"/></xsl:if>
<xsl:if test="address4 != ''"><xsl:text disable-output-escaping="yes">,&amp;nbsp;</xsl:text><xsl:value-of select="address4"/></xsl:if>
<xsl:if test="address1 != '' or address2 != '' or address3 != '' or address4 != ''"><br/></xsl:if>
<xsl:if test="workphone != ''"><xsl:text>Work:</xsl:text><xsl:value-of select="workphone"/><span class="hspace5"></span></xsl:if>
<xsl:if test="homephone != ''"><xsl:text>Home:</xsl:text><xsl:value-of select="homephone"/></xsl:if>
<xsl:if test="workphone != '' or homephone != ''"><br/></xsl:if>
<xsl:if test="mobile != ''"><xsl:text>Mobile:</xsl:text><xsl:value-of select="mobile"/><span class="hspace5"></span></xsl:if>
<xsl:if test="email != ''"><xsl:text>Email:</xsl:text><xsl:value-of select="email"/></xsl:if>
<xsl:if test="mobile != '' or email != ''"><br/></xsl:if>
</xsl:for-each>
</td>
</tr>

<tr class="vspace20"><td colspan="2"></td></tr>

<xsl:if test="string(cv/objective) != ''">
<tr>
<td width="100" class="head1">Objective</td>
<td width="660" valign="bottom" class="itals"><xsl:value-of select="cv/objective"/></td>
</tr>
<tr class="vspace20"><td colspan="2"></td></tr>
</xsl:if>

<xsl:if test="string(cv/skillsets/skill) != ''">
<xsl:for-each select="cv/skillsets/skill">
<tr>
<td width="100" class="head1"><xsl:if test="position() = 1">Skills</xsl:if></td>
<td><xsl:value-of select="."/><br/></td>
</tr>
</xsl:for-each>
<tr class="vspace20"><td colspan="2"></td></tr>
</xsl:if>

<xsl:if test="cv/edusets/education[. != '']">
<xsl:for-each select="cv/edusets/education">
<tr>
<td width="100" class="head1"><xsl:if test="position() = 1">Education</xsl:if></td>
<td>
<xsl:text disable-output-escaping="yes">&amp;bull;&amp;nbsp;</xsl:text>
<xsl:if test="qualification != ''"><xsl:value-of select="qualification"/><br/></xsl:if>
<xsl:if test="institution != ''"><xsl:value-of select="institution"/><br/></xsl:if>
<xsl:if test="dates != ''"><xsl:value-of select="dates"/><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><br/></xsl:if>
<br/>
</td>
</tr>
</xsl:for-each>
<tr class="vspace20"><td colspan="2"></td></tr>
</xsl:if>

<xsl:if test="cv/empsets/employment[. != '']">
<xsl:for-each select="cv/empsets/employment">
<tr>
<td width="100" class="head1"><xsl:if test="position() = 1">Experience</xsl:if></td>
<td>
<xsl:if test="position != ''"><xsl:text disable-output-escaping="yes">&amp;bull;&amp;nbsp;</xsl:text><xsl:value-of select="position"/><br/></xsl:if>
<xsl:if test="employer != ''"><xsl:value-of select="employer"/><br/></xsl:if>
<xsl:if test="dates != ''"><xsl:value-of select="dates"/><br/></xsl:if>
<xsl:if test="duties != ''"><xsl:value-of select="duties"/><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><br/></xsl:if>
<br/>
</td>
</tr>
</xsl:for-each>
<tr class="vspace20"><td colspan="2"></td></tr>
</xsl:if>

<xsl:if test="string(cv/intsets/interest) != ''">
<tr>
<td width="100" class="head1">Interests</td>
<td>
<xsl:for-each select="cv/intsets/interest"><xsl:value-of select="."/><br/></xsl:for-each>
</td>
</tr>
<tr class="vspace20"><td colspan="2"></td></tr>
</xsl:if>

<xsl:if test="cv/refsets/referee[. != '']">
<xsl:for-each select="cv/refsets/referee">
<tr>
<td width="100" class="head1"><xsl:if test="position() = 1">Referees</xsl:if></td>
<td>
<xsl:if test="name != ''"><xsl:text disable-output-escaping="yes">&amp;bull;&amp;nbsp;</xsl:text><xsl:value-of select="name"/><br/></xsl:if>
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
</xsl:for-each>
</xsl:if>

<tr class="vspace20"><td colspan="2"></td></tr>

<xsl:if test="string(cv/references) != ''">
<tr>
<td width="100" class="head1">References</td>
<td width="660" valign="bottom"><xsl:value-of select="cv/references"/></td>
</tr>
<tr class="vspace20"><td colspan="2"></td></tr>
</xsl:if>

</table>
</body>
</html>
</xsl:template>

</xsl:stylesheet>
