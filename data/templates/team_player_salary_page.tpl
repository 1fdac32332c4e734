<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_TEAM]
<h1 class="team_title_bar" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">[%TITLE] <span class="small">[%DATE]</span></h1>
<table class="data team_salaries" id="salaries_[%TEAM_ID]">
<tr><td class="line0_l">Player</td><td class="line0">[%Year0]</td><td class="line0">[%Year1]</td><td class="line0">[%Year2]</td><td class="line0">[%Year3]</td><td class="line0">[%Year4]</td><td class="line0">[%Year5]</td><td class="line0">[%Year6]</td><td class="line0">[%Year7]</td><td class="line0">[%Year8]</td><td class="line0">[%Year9]</td></tr>
[%CONTENT]
</table>
<p class="small">(A): estimated salary in arbitration.</p>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
