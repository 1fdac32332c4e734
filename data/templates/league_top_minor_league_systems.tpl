<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_WIDE]
[%PAGE_HEADER_LEAGUE]
<div class="subtitle" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]"><b>[%LEAGUE_NAME] [%TITLE]</b> ([%DATE])</div>
<table class="data player_list_table">
<tr class="head"><td>Rank</td><td class="name">Organization</td><td class="value">Points</td><td>Best Prospects</td></tr>
[%SYSTEMS]
</table>
[%STANDINGS]
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
