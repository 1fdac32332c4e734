<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_TEAM]
<h1 class="team_title_bar" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">[%TEAM_NAME] - [%TITLE] <span class="small">[%DATE]</span></h1>
<p class="menu"><a href="../teams/team_[%TEAM_ID]_top_prospects.html">Top prospects</a> | <a href="../leagues/league_[%LEAGUE_ID]_home.html">League</a></p>
