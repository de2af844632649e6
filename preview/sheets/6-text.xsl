<?xml version="1.0"?>
<!-- Quillo CV - Resume: the plain-text export. Every line ends with one line feed. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>

<!-- No strip-space here: a field that holds only blanks is written, with its label. -->
<!-- Line feed and blank live in variables: blank-only text in a sheet does not survive loading. -->
<xsl:variable name="LF" select="'&#10;'"/>
<xsl:variable name="SP" select="' '"/>
<xsl:variable name="lower" select="'abcdefghijklmnopqrstuvwxyz'"/>
<xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZ'"/>

<xsl:template match="/">
<xsl:value-of select="translate(cv/personal/name, $lower, $upper)"/><xsl:value-of select="$LF"/>

<xsl:for-each select="cv/personal">
<xsl:if test="dob != ''"><xsl:value-of select="$LF"/><xsl:text>DOB:</xsl:text><xsl:value-of select="dob"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="address1 != ''"><xsl:value-of select="address1"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="address2 != ''"><xsl:value-of select="address2"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="address3 != ''"><xsl:value-of select="address3"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="address4 != ''"><xsl:value-of select="address4"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="workphone != ''"><xsl:text> Work:</xsl:text><xsl:value-of select="workphone"/><xsl:value-of select="concat($SP, $SP, $SP)"/></xsl:if>
<xsl:if test="homephone != ''"><xsl:text>Home:</xsl:text><xsl:value-of select="homephone"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="mobile != ''"><xsl:text>Mobile:</xsl:text><xsl:value-of select="mobile"/><xsl:value-of select="concat($SP, $SP, $SP)"/></xsl:if>
<xsl:if test="email != ''"><xsl:text>Email:</xsl:text><xsl:value-of select="email"/><xsl:value-of select="$LF"/></xsl:if>
</xsl:for-each>

<xsl:if test="string(cv/objective) != ''">
<xsl:value-of select="$LF"/><xsl:text>OBJECTIVE:</xsl:text><xsl:value-of select="$LF"/>
<xsl:value-of select="cv/objective"/><xsl:value-of select="$LF"/>
</xsl:if>

<xsl:if test="string(cv/skillsets/skill) != ''">
<xsl:value-of select="$LF"/><xsl:text>SKILLS:</xsl:text><xsl:value-of select="$LF"/>
<xsl:for-each select="cv/skillsets/skill"><xsl:value-of select="."/><xsl:value-of select="$LF"/></xsl:for-each>
<xsl:value-of select="$LF"/>
</xsl:if>

<xsl:if test="string(cv/edusets/education) != ''">
<xsl:text>EDUCATION:</xsl:text><xsl:value-of select="$LF"/>
<xsl:for-each select="cv/edusets/education">
<xsl:if test="qualification != ''"><xsl:value-of select="qualification"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="institution != ''"><xsl:value-of select="institution"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="dates != ''"><xsl:value-of select="dates"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:value-of select="$LF"/>
</xsl:for-each>
</xsl:if>

<xsl:if test="string(cv/empsets/employment) != ''">
<xsl:text>EXPERIENCE:</xsl:text><xsl:value-of select="$LF"/>
<xsl:for-each select="cv/empsets/employment">
<xsl:if test="position != ''"><xsl:value-of select="position"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="employer != ''"><xsl:value-of select="employer"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="dates != ''"><xsl:value-of select="dates"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="duties != ''"><xsl:value-of select="duties"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:value-of select="$LF"/>
</xsl:for-each>
</xsl:if>

<xsl:if test="string(cv/intsets/interest) != ''">
<xsl:text>INTERESTS:</xsl:text><xsl:value-of select="$LF"/>
<xsl:for-each select="cv/intsets/interest"><xsl:value-of select="."/><xsl:value-of select="$LF"/></xsl:for-each>
<xsl:value-of select="$LF"/>
</xsl:if>

<xsl:if test="string(cv/refsets/referee) != ''">
<xsl:text>REFEREES:</xsl:text><xsl:value-of select="$LF"/>
<xsl:for-each select="cv/refsets/referee">
<xsl:if test="name != ''"><xsl:value-of select="name"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="title != ''"><xsl:value-of select="title"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="organization != ''"><xsl:value-of select="organization"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="address1 != ''"><xsl:value-of select="address1"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="address2 != ''"><xsl:value-of select="address2"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="address3 != ''"><xsl:value-of select="address3"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="phone != ''"><xsl:text>Phone:</xsl:text><xsl:value-of select="phone"/><xsl:value-of select="concat($SP, $SP, $SP)"/></xsl:if>
<xsl:if test="email != ''"><xsl:text>Email:</xsl:text><xsl:value-of select="email"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:if test="comments != ''"><xsl:value-of select="comments"/><xsl:value-of select="$LF"/></xsl:if>
<xsl:value-of select="$LF"/>
</xsl:for-each>
</xsl:if>

<xsl:if test="string(cv/references) != ''">
<xsl:text>REFERENCES:</xsl:text><xsl:value-of select="$LF"/>
<xsl:value-of select="cv/references"/><xsl:value-of select="$LF"/>
</xsl:if>
</xsl:template>

</xsl:stylesheet>
