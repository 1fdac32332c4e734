<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="subtitle"><b>[%LEAGUE_NAME]</b></div>
[%SUB_LEAGUE_0]
[%SUB_LEAGUE_1]
[%SUB_LEAGUE_2]
[%SUB_LEAGUE_3]
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
