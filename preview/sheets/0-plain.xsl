<?xml version="1.0"?>
<!-- Quillo CV - Resume: the "Plain" style. The whole CV as lines in one cell. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>

<!-- No strip-space here: a field that holds only blanks is written, with its label. -->
<xsl:variable name="lower" select="'abcdefghijklmnopqrstuvwxyz'"/>
<xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZ'"/>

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
</style>
</head>
<body>
<table class="tahoma">
<tr>
<td>
<xsl:value-of select="translate(cv/personal/name, $lower, $upper)"/><br/>

<xsl:for-each select="cv/personal">
<xsl:if test="dob != ''"><xsl:text>DOB:</xsl:text><xsl:value-of select="dob"/><br/></xsl:if>
<xsl:if test="address1 != ''"><xsl:value-of select="address1"/><br/></xsl:if>
<xsl:if test="address2 != ''"><xsl:value-of select="address2"/><br/></xsl:if>
<xsl:if test="address3 != ''"><xsl:value-of select="address3"/><br/></xsl:if>
<xsl:if test="address4 != ''"><xsl:value-of select="address4"/><br/></xsl:if>
<xsl:if test="workphone != ''"><xsl:text>Work:</xsl:text><xsl:value-of select="workphone"/><xsl:text disable-output-escaping="yes">&amp;nbsp;&amp;nbsp;&amp;nbsp;</xsl:text></xsl:if>
<xsl:if test="homephone != ''"><xsl:text>Home:</xsl:text><xsl:value-of select="homephone"/><br/></xsl:if>
<xsl:if test="mobile != ''"><xsl:text>Mobile:</xsl:text><xsl:value-of select="mobile"/><xsl:text disable-output-escaping="yes">&amp;nbsp;&amp;nbsp;&amp;nbsp;</xsl:text></xsl:if>
<xsl:if test="email != ''"><xsl:text>Email:
</xsl:text><xsl:value-of select="email"/><br/></xsl:if>
</xsl:for-each>
<br/>

<xsl:if test="string(cv/objective) != ''">
<xsl:text>OBJECTIVE: </xsl:text><br/>
<xsl:value-of select="cv/objective"/>
<p></p>
</xsl:if>

<xsl:if test="string(cv/skillsets/skill) != ''">
<xsl:text>SKILLS: </xsl:text><br/>
<xsl:for-each select="cv/skillsets/skill">
<xsl:value-of select="."/><br/>
</xsl:for-each>
<br/>
</xsl:if>

<xsl:if test="string(cv/edusets/education) != ''">
<xsl:text>EDUCATION: </xsl:text><br/>
<xsl:for-each select="cv/edusets/education">
<xsl:if test="qualification != ''"><xsl:value-of select="qualification"/><br/></xsl:if>
<xsl:if test="institution != ''"><xsl:value-of select="institution"/><br/></xsl:if>
<xsl:if test="dates != ''"><xsl:value-of select="dates"/><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><p></p></xsl:if>
</xsl:for-each>
<p></p>
</xsl:if>

<xsl:if test="string(cv/empsets/employment) != ''">
<xsl:text>EXPERIENCE: </xsl:text><br/>
<xsl:for-each select="cv/empsets/employment">
<xsl:if test="position != ''"><xsl:value-of select="position"/><br/></xsl:if>
<xsl:if test="employer != ''"><xsl:value-of select="employer"/><br/></xsl:if>
<xsl:if test="duties != ''"><xsl:value-of select="duties"/><br/></xsl:if>
<xsl:if test="dates != ''"><xsl:value-of select="dates"/><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><p></p></xsl:if>
</xsl:for-each>
<p></p>
</xsl:if>

<xsl:if test="string(cv/intsets/interest) != ''">
<xsl:text>INTERESTS: </xsl:text><br/>
<xsl:for-each select="cv/intsets/interest">
<xsl:value-of select="."/><br/>
</xsl:for-each>
<br/>
</xsl:if>

<xsl:if test="string(cv/refsets/referee) != ''">
<xsl:text>REFEREES: </xsl:text><br/>
<xsl:for-each select="cv/refsets/referee">
<xsl:if test="name != ''"><xsl:value-of select="name"/><br/></xsl:if>
<xsl:if test="title != ''"><xsl:value-of select="title"/><br/></xsl:if>
<xsl:if test="organization != ''"><xsl:value-of select="organization"/><br/></xsl:if>
<xsl:if test="address1 != ''"><xsl:value-of select="address1"/><br/></xsl:if>
<xsl:if test="address2 != ''"><xsl:value-of select="address2"/><br/></xsl:if>
<xsl:if test="address3 != ''"><xsl:value-of select="address3"/><br/></xsl:if>
<xsl:if test="phone != ''"><xsl:text>Phone:</xsl:text><xsl:value-of select="phone"/><xsl:text disable-output-escaping="yes">&amp;nbsp;&amp;nbsp;&amp;nbsp;</xsl:text></xsl:if>
<xsl:if test="email != ''"><xsl:text>Email:</xsl:text><xsl:value-of select="email"/><br/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><p></p></xsl:if>
</xsl:for-each>
<p></p>
</xsl:if>

<xsl:if test="string(cv/references) != ''">
<xsl:text>REFERENCES: </xsl:text><br/>
<xsl:value-of select="cv/references"/>
<p></p>
</xsl:if>
</td>
</tr>
</table>
</body>
</html>
</xsl:template>

</xsl:stylesheet>
