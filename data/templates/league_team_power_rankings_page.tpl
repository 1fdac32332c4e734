<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="subtitle"><b>[%LEAGUE_NAME] [%TITLE]</b></div>
<table class="data power_rankings">
<tr class="head"><td>Rank (Last Week)</td><td class="name">Team</td><td class="value">Points</td><td>Trend</td><td class="value">Record</td><td class="value">PCT</td><td class="value">AVG</td><td class="value">ERA</td><td class="value">Exp. Rec.</td><td class="value">Diff</td></tr>
[%LINES]
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
