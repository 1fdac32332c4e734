<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_WIDE]
<div class="subtitle"><b>[%TITLE]</b></div>
<ul class="history_links">
<li><a href="../history/league_[%LEAGUE_ID]_index.html">[%LEAGUE_NAME] history: champions, awards and records</a></li>
<li><a href="../history/index.html">History of every league</a></li>
</ul>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
