<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="subtitle"><b>[%LEAGUE_NAME]</b> - [%CURRENT_DATE]</div>
<table class="scores_strip">
<tr>[%DAY_OF_WEEK_LINE]</tr>
<tr>[%DATE_LINE]</tr>
<tr>[%GAMES_LINE]</tr>
</table>
<form class="scores_chooser" action="#">
<select id="choose_day" onchange="location.href=[%DAYURL].replace('TOKEN',('0'+this.value).slice(-2))">[%OPTIONS_DATE]</select>
<select id="choose_month" onchange="location.href=[%MONTHURL].replace('TOKEN',('0'+this.value).slice(-2))">[%OPTIONS_MONTH]</select>
<select id="choose_year" onchange="location.href=[%YEARURL].replace('TOKEN',this.value)">[%OPTIONS_YEAR]</select>
</form>
[%CONTENT]
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
