<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_TEAM]
<div class="subtitle" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]"><b>[%TITLE]</b> ([%DATE]) <a class="head_link" href="../teams/team_[%TEAM_ID].html">Team Home</a></div>
[%CONTENT]
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
