<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_TEAM]
<h1 class="team_title_bar" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">[%TITLE] <span class="small">[%DATE]</span></h1>
<table class="data">
<tr><td class="line0_l">Name</td><td class="line0_l">Occupation</td><td class="line0">Age</td><td class="line0">Experience</td><td class="line0">Salary</td><td class="line0">Years left</td></tr>
[%CONTENT]
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
