<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_TEAM]
<h1 class="team_title_bar" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">[%TITLE] <span class="small">[%DATE]</span></h1>
<table class="team_home">
<tr>
<td class="team_boxes">[%BOX_1][%BOX_2][%BOX_3][%BOX_4][%BOX_5][%BOX_6][%BOX_7]</td>
<td class="team_main">
[%LEADERBOX_FRAME]
[%WHOS_HOT_WHOS_NOT]
[%INJURIES]
<table class="team_columns">
<tr><td class="team_column">[%CATCHERS][%INFIELDERS][%OUTFIELDERS]</td>
<td class="team_column"><table class="data"><tr><td class="line0_l">Upcoming games</td></tr></table>[%UPCOMINGGAME1][%UPCOMINGGAME2][%UPCOMINGGAME3][%UPCOMINGGAME4][%UPCOMINGGAME5]</td></tr>
<tr><td class="team_column">[%LINEUP1]</td><td class="team_column">[%LINEUP2]</td></tr>
</table>
[%PITCHING_STAFF]
</td>
</tr>
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
