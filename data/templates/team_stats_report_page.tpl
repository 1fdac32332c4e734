<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_TEAM]
<h1 class="team_title_bar" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">[%TITLE] <span class="small">[%DATE]</span></h1>
[%CONTENT]
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
