<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="subtitle"><b>[%LEAGUE_NAME]</b> - <a href="../leagues/league_[%LEAGUE_ID]_home.html">Home</a></div>
<div class="letters">[%SUBMENU]</div>
[%CONTENT]
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
