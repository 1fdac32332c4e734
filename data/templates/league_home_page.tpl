<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="subtitle"><b>[%LEAGUE_NAME]</b></div>
<table class="home_page" id="league_[%LEAGUE_ID]_home">
<tr>
<td class="home_main">
[%BREAKING_NEWS_START][%BREAKING_NEWS][%BREAKING_NEWS_END]
<table class="home_leaders">
<tr><td class="home_third">[%LEADER1]</td><td class="home_third">[%LEADER2]</td><td class="home_third">[%LEADER3]</td></tr>
<tr><td class="home_third">[%LEADER4]</td><td class="home_third">[%LEADER5]</td><td class="home_third">[%LEADER6]</td></tr>
</table>
[%YESTERDAYS_GAMES]
[%TODAYS_GAMES]
</td>
<td class="home_side">
[%BOX_1]
[%BOX_2]
[%BOX_3]
[%BOX_4]
[%BOX_5]
[%BOX_6]
</td>
</tr>
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
