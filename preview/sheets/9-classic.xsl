<?xml version="1.0"?>
<!-- Quillo CV - Resume: the "Classic" style. One column set for paper in black: a large centred name over one centred contact line, headings in small capitals over a rule, entry headers on one line with the dates flush right. -->
<!-- What the Word export (export/qlcv_word.py) relies on in this page: SIZE. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" doctype-system="about:legacy-compat" encoding="UTF-8"/>
<xsl:strip-space elements="*"/>
<!-- The fixed words, in the CV's language (English unless the renderer passes others). -->
<xsl:param name="word-dob" select="'DOB:'"/>
<xsl:param name="word-work" select="'Work:'"/>
<xsl:param name="word-home" select="'Home:'"/>
<xsl:param name="word-mobile" select="'Mobile:'"/>
<xsl:param name="word-objective" select="'Objective'"/>
<xsl:param name="word-skills" select="'Skills'"/>
<xsl:param name="word-education" select="'Education'"/>
<xsl:param name="word-experience" select="'Experience'"/>
<xsl:param name="word-interests" select="'Interests'"/>
<xsl:param name="word-referees" select="'Referees'"/>

<!-- The fitting step, 0 (the most room) to 3 (the tightest): size and spacing, within the bounds of
     the page (body 9.5 to 10.5 pt, line pitch 1.2 to 1.3, section gaps under a quarter inch). -->
<xsl:param name="step" select="0"/>
<xsl:variable name="SEP" select="'&#160;&#183; '"/>
<xsl:variable name="CS" select="', '"/>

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

<!-- A field as blocks: each run of lines that begin with "-", "*" or a bullet is a bulleted list,
     every other line a line of its own (an empty one keeps its height). -->
<xsl:template name="blocks">
<xsl:param name="text"/>
<xsl:if test="$text != ''">
<xsl:variable name="line" select="substring-before(concat($text, '&#10;'), '&#10;')"/>
<xsl:choose>
<xsl:when test="normalize-space($line) != '' and contains('-*&#8226;', substring(normalize-space($line), 1, 1))">
<ul><xsl:call-template name="items"><xsl:with-param name="text" select="$text"/></xsl:call-template></ul>
<xsl:call-template name="blocks"><xsl:with-param name="text"><xsl:call-template name="after-items"><xsl:with-param name="text" select="$text"/></xsl:call-template></xsl:with-param></xsl:call-template>
</xsl:when>
<xsl:otherwise>
<div class="line"><xsl:choose><xsl:when test="normalize-space($line) = ''"><br/></xsl:when><xsl:otherwise><xsl:call-template name="links"><xsl:with-param name="text" select="$line"/></xsl:call-template></xsl:otherwise></xsl:choose></div>
<xsl:call-template name="blocks"><xsl:with-param name="text" select="substring-after($text, '&#10;')"/></xsl:call-template>
</xsl:otherwise>
</xsl:choose>
</xsl:if>
</xsl:template>

<!-- The list items of the bulleted lines the text begins with, without their marks. -->
<xsl:template name="items">
<xsl:param name="text"/>
<xsl:variable name="line" select="normalize-space(substring-before(concat($text, '&#10;'), '&#10;'))"/>
<xsl:if test="$line != '' and contains('-*&#8226;', substring($line, 1, 1))">
<li><xsl:call-template name="links"><xsl:with-param name="text" select="normalize-space(substring($line, 2))"/></xsl:call-template></li>
<xsl:call-template name="items"><xsl:with-param name="text" select="substring-after($text, '&#10;')"/></xsl:call-template>
</xsl:if>
</xsl:template>

<!-- What follows the bulleted lines the text begins with. -->
<xsl:template name="after-items">
<xsl:param name="text"/>
<xsl:variable name="line" select="normalize-space(substring-before(concat($text, '&#10;'), '&#10;'))"/>
<xsl:choose>
<xsl:when test="$line != '' and contains('-*&#8226;', substring($line, 1, 1))"><xsl:call-template name="after-items"><xsl:with-param name="text" select="substring-after($text, '&#10;')"/></xsl:call-template></xsl:when>
<xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
</xsl:choose>
</xsl:template>

<!-- A phone number as a tel: link of its digits (and a leading plus). -->
<xsl:template name="phone">
<xsl:param name="label"/>
<xsl:param name="text"/>
<xsl:variable name="digits" select="translate($text, translate($text, '+0123456789', ''), '')"/>
<span class="item"><xsl:value-of select="$label"/><xsl:choose>
<xsl:when test="string-length($digits) &gt;= 3"><a href="tel:{$digits}"><xsl:value-of select="normalize-space($text)"/></a></xsl:when>
<xsl:otherwise><xsl:value-of select="normalize-space($text)"/></xsl:otherwise>
</xsl:choose></span>
</xsl:template>

<!-- The contact line: the address on one line, the phones, the e-mail address, the date of birth;
     a web address in any of them is a link. -->
<xsl:template name="contact">
<xsl:for-each select="cv/personal">
<xsl:if test="address1 != '' or address2 != '' or address3 != '' or address4 != '' or workphone != '' or homephone != '' or mobile != '' or email != '' or dob != ''">
<div class="contact">
<xsl:if test="address1 != '' or address2 != '' or address3 != '' or address4 != ''">
<span class="item address"><xsl:for-each select="address1[. != ''] | address2[. != ''] | address3[. != ''] | address4[. != '']"><xsl:if test="position() &gt; 1"><xsl:value-of select="$CS"/></xsl:if><span class="part"><xsl:call-template name="links"><xsl:with-param name="text" select="normalize-space(translate(., '&#10;', ' '))"/></xsl:call-template></span></xsl:for-each></span>
</xsl:if>
<xsl:if test="mobile != ''"><span class="sep"><xsl:value-of select="$SEP"/></span><xsl:call-template name="phone"><xsl:with-param name="label" select="concat($word-mobile, '&#160;')"/><xsl:with-param name="text" select="mobile"/></xsl:call-template></xsl:if>
<xsl:if test="homephone != ''"><span class="sep"><xsl:value-of select="$SEP"/></span><xsl:call-template name="phone"><xsl:with-param name="label" select="concat($word-home, '&#160;')"/><xsl:with-param name="text" select="homephone"/></xsl:call-template></xsl:if>
<xsl:if test="workphone != ''"><span class="sep"><xsl:value-of select="$SEP"/></span><xsl:call-template name="phone"><xsl:with-param name="label" select="concat($word-work, '&#160;')"/><xsl:with-param name="text" select="workphone"/></xsl:call-template></xsl:if>
<xsl:if test="email != ''"><span class="sep"><xsl:value-of select="$SEP"/></span><span class="item"><xsl:call-template name="email"><xsl:with-param name="text" select="normalize-space(email)"/></xsl:call-template></span></xsl:if>
<xsl:if test="dob != ''"><span class="sep"><xsl:value-of select="$SEP"/></span><span class="item"><xsl:value-of select="concat($word-dob, '&#160;')"/><xsl:value-of select="normalize-space(dob)"/></span></xsl:if>
</div>
</xsl:if>
</xsl:for-each>
</xsl:template>

<!-- An entry's header on one line: the title in bold, where, and the dates flush right. -->
<xsl:template name="head">
<xsl:param name="title"/>
<xsl:param name="where"/>
<xsl:param name="dates"/>
<xsl:if test="$title != '' or $where != '' or $dates != ''">
<div class="head"><span class="what"><xsl:if test="$title != ''"><b><xsl:call-template name="field"><xsl:with-param name="text" select="$title"/></xsl:call-template></b></xsl:if><xsl:if test="$title != '' and $where != ''"><xsl:value-of select="$CS"/></xsl:if><xsl:if test="$where != ''"><span class="where"><xsl:call-template name="field"><xsl:with-param name="text" select="$where"/></xsl:call-template></span></xsl:if></span><xsl:if test="$dates != ''"><span class="when"><xsl:call-template name="field"><xsl:with-param name="text" select="$dates"/></xsl:call-template></span></xsl:if></div>
</xsl:if>
</xsl:template>

<xsl:template match="employment">
<div class="entry">
<xsl:call-template name="head"><xsl:with-param name="title" select="position"/><xsl:with-param name="where" select="employer"/><xsl:with-param name="dates" select="dates"/></xsl:call-template>
<xsl:call-template name="blocks"><xsl:with-param name="text" select="duties"/></xsl:call-template>
<xsl:if test="comments != ''"><div class="note"><xsl:call-template name="blocks"><xsl:with-param name="text" select="comments"/></xsl:call-template></div></xsl:if>
</div>
</xsl:template>

<xsl:template match="education">
<div class="entry">
<xsl:call-template name="head"><xsl:with-param name="title" select="qualification"/><xsl:with-param name="where" select="institution"/><xsl:with-param name="dates" select="dates"/></xsl:call-template>
<xsl:if test="comments != ''"><div class="note"><xsl:call-template name="blocks"><xsl:with-param name="text" select="comments"/></xsl:call-template></div></xsl:if>
</div>
</xsl:template>

<xsl:template match="referee">
<div class="entry">
<xsl:call-template name="head"><xsl:with-param name="title" select="name"/><xsl:with-param name="where" select="normalize-space(concat(title, substring(', ', 1, 2 * (title != '' and organization != '')), organization))"/></xsl:call-template>
<xsl:if test="address1 != '' or address2 != '' or address3 != ''"><div class="line"><xsl:for-each select="address1[. != ''] | address2[. != ''] | address3[. != '']"><xsl:if test="position() &gt; 1"><xsl:value-of select="$CS"/></xsl:if><xsl:call-template name="field"><xsl:with-param name="text" select="."/></xsl:call-template></xsl:for-each></div></xsl:if>
<xsl:if test="phone != '' or email != ''"><div class="line"><xsl:if test="phone != ''"><xsl:call-template name="phone"><xsl:with-param name="text" select="phone"/></xsl:call-template></xsl:if><xsl:if test="phone != '' and email != ''"><span class="sep"><xsl:value-of select="$SEP"/></span></xsl:if><xsl:if test="email != ''"><xsl:call-template name="email"><xsl:with-param name="text" select="normalize-space(email)"/></xsl:call-template></xsl:if></div></xsl:if>
<xsl:if test="comments != ''"><div class="note"><xsl:call-template name="blocks"><xsl:with-param name="text" select="comments"/></xsl:call-template></div></xsl:if>
</div>
</xsl:template>

<!-- A section: its heading kept on one page with its first entry. -->
<xsl:template name="section">
<xsl:param name="heading"/>
<xsl:param name="entries"/>
<div class="section">
<div class="keep"><h2><xsl:value-of select="$heading"/></h2><xsl:apply-templates select="$entries[1]"/></div>
<xsl:apply-templates select="$entries[position() &gt; 1]"/>
</div>
</xsl:template>

<!-- A section of one text (the objective, the closing message). -->
<xsl:template name="text-section">
<xsl:param name="heading"/>
<xsl:param name="text"/>
<div class="section"><div class="keep"><xsl:if test="$heading != ''"><h2><xsl:value-of select="$heading"/></h2></xsl:if><div class="entry"><xsl:call-template name="blocks"><xsl:with-param name="text" select="$text"/></xsl:call-template></div></div></div>
</xsl:template>

<!-- A section of short items (skills, interests) on shared lines. -->
<xsl:template name="list-section">
<xsl:param name="heading"/>
<xsl:param name="items"/>
<div class="section"><div class="keep"><h2><xsl:value-of select="$heading"/></h2><div class="entry items"><xsl:for-each select="$items[normalize-space(.) != '']"><xsl:if test="position() &gt; 1"><span class="sep"><xsl:value-of select="$SEP"/></span></xsl:if><span class="item"><xsl:call-template name="field"><xsl:with-param name="text" select="."/></xsl:call-template></span></xsl:for-each></div></div></div>
</xsl:template>

<xsl:template name="sections">
<xsl:if test="string(cv/objective) != ''"><xsl:call-template name="text-section"><xsl:with-param name="heading" select="$word-objective"/><xsl:with-param name="text" select="cv/objective"/></xsl:call-template></xsl:if>
<xsl:if test="cv/empsets/employment[. != '']"><xsl:call-template name="section"><xsl:with-param name="heading" select="$word-experience"/><xsl:with-param name="entries" select="cv/empsets/employment[. != '']"/></xsl:call-template></xsl:if>
<xsl:if test="cv/edusets/education[. != '']"><xsl:call-template name="section"><xsl:with-param name="heading" select="$word-education"/><xsl:with-param name="entries" select="cv/edusets/education[. != '']"/></xsl:call-template></xsl:if>
<xsl:if test="string(cv/skillsets/skill) != '' or cv/skillsets/skill[normalize-space(.) != '']"><xsl:call-template name="list-section"><xsl:with-param name="heading" select="$word-skills"/><xsl:with-param name="items" select="cv/skillsets/skill"/></xsl:call-template></xsl:if>
<xsl:if test="cv/intsets/interest[normalize-space(.) != '']"><xsl:call-template name="list-section"><xsl:with-param name="heading" select="$word-interests"/><xsl:with-param name="items" select="cv/intsets/interest"/></xsl:call-template></xsl:if>
<xsl:if test="cv/refsets/referee[. != '']"><xsl:call-template name="section"><xsl:with-param name="heading" select="$word-referees"/><xsl:with-param name="entries" select="cv/refsets/referee[. != '']"/></xsl:call-template></xsl:if>
<xsl:if test="string(cv/references) != ''"><xsl:call-template name="text-section"><xsl:with-param name="text" select="cv/references"/></xsl:call-template></xsl:if>
</xsl:template>

<!-- The rules every font key and the page on paper share. -->
<xsl:template name="common-rules">
.calibri, .calibri ~ .cv { font-family: Calibri, Carlito, sans-serif; }
.cambria, .cambria ~ .cv { font-family: Cambria, Caladea, serif; }
.arial, .arial ~ .cv { font-family: Arial, Helvetica, sans-serif; }
.garamond, .garamond ~ .cv { font-family: Garamond, serif; }
.tahoma, .tahoma ~ .cv { font-family: Tahoma, sans-serif; }
.timesnewroman, .timesnewroman ~ .cv { font-family: "Times New Roman", serif; }
.verdana, .verdana ~ .cv { font-family: Verdana, sans-serif; }
/* The name and contact line keep the roomiest size; the steps size the rest. */
.calibri { font-size: 10.5pt; }
.cambria { font-size: 10.5pt; }
.arial { font-size: 10.5pt; }
.garamond { font-size: 10.5pt; }
.tahoma { font-size: 10.5pt; }
.timesnewroman { font-size: 10.5pt; }
.verdana { font-size: 10.5pt; }
/* A line typed in a right-to-left script runs right to left; a word longer than the column breaks inside it. */
.cv div, .cv li, .contact { unicode-bidi: plaintext; overflow-wrap: anywhere; }
a { color: inherit; text-decoration: none; }
/* No ligatures: a reader's software gets "ft" and "tt" back as letters. */
body { font-variant-ligatures: none; font-feature-settings: "liga" 0, "clig" 0; }
b, h1, h2 { font-synthesis-weight: none; }
@media print {
body { margin: 0; padding: 0; max-width: none; }
/* An entry moves to the next page whole; a heading stays with its first entry. */
.entry, .keep, .head, li, .contact, #top { break-inside: avoid; page-break-inside: avoid; }
h2 { break-after: avoid; page-break-after: avoid; }
}
</xsl:template>

<xsl:template match="/">
<html>
<head>
<meta charset="utf-8"/>
<title><xsl:value-of select="normalize-space(cv/personal/name)"/></title>
<style type="text/css">
html { font-size: 10.5pt; }
body.step1 { font-size: 10.25pt; }
body.step2 { font-size: 10pt; }
body.step3 { font-size: 9.5pt; }
body { margin: 0.5in auto; max-width: 7in; padding: 0 0.3in; line-height: 1.3; color: #000; }
body.step1 { line-height: 1.27; }
body.step2 { line-height: 1.24; }
body.step3 { line-height: 1.2; }
#top { width: 100%; border-collapse: collapse; line-height: inherit; }
#top td { padding: 0; text-align: center; }
/* The gap under the name is what keeps a reader's software (pdfminer) reading the name before
   the wider contact line: it orders blocks by their left edges as well as their heights. */
h1 { font-size: 2.4em; line-height: 1.1; font-weight: bold; margin: 0 0 0.5em 0; letter-spacing: 0.02em; }
.contact { margin: 0 0 0.2em 0; font-size: 0.9em; text-align: center; }
/* The line breaks between items, after a separator; an address longer than the line breaks
   between its own lines, never inside one. */
.contact span.item, .contact span.part { white-space: nowrap; }
.contact span.address { white-space: normal; }
/* Each item after the first follows a separator. */
.contact > .sep:first-child { display: none; }
.section { margin-top: 16pt; }
body.step1 .section { margin-top: 14pt; }
body.step2 .section { margin-top: 12pt; }
body.step3 .section { margin-top: 10pt; }
/* Letters spaced no wider than a reader's software (pdfminer) still takes for one word. */
h2 { font-size: 1.1em; font-weight: bold; font-variant: small-caps; letter-spacing: 0.03em; border-bottom: 0.6pt solid #000; margin: 0 0 0.35em 0; padding-bottom: 0.05em; }
.entry { margin-top: 0.45em; }
h2 + .entry { margin-top: 0; }
.head { display: flex; justify-content: space-between; align-items: baseline; }
.head .what { flex: 1 1 auto; }
.head .when { flex: 0 0 auto; white-space: nowrap; padding-left: 1em; }
.where { font-style: italic; }
.line { min-height: 1em; }
ul { margin: 0.1em 0 0 0; padding: 0 0 0 1.2em; }
li { padding-left: 0.1em; }
<xsl:call-template name="common-rules"/>
</style>
</head>
<body class="step{$step}">
<table class="cambria" id="top"><tr><td>
<h1><xsl:call-template name="field"><xsl:with-param name="text" select="cv/personal/name"/></xsl:call-template></h1>
<xsl:call-template name="contact"/>
</td></tr></table>
<div class="cv">
<xsl:call-template name="sections"/>
</div>
</body>
</html>
</xsl:template>

</xsl:stylesheet>
