<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="subtitle"><b>[%LEAGUE_NAME] [%TITLE]</b></div>
<table class="data coaches_list">
<tr class="head"><td class="name">Name</td><td>Position</td><td class="value">Age</td><td class="value">Experience</td></tr>
[%LINES]
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
