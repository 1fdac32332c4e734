<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_TEAM]
<h1 class="team_title_bar" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">[%TITLE] <span class="small">[%DATE]</span></h1>
[%Fielding_Pitcher]
[%Fielding_Catcher]
[%Fielding_First_Base]
[%Fielding_Second_Base]
[%Fielding_Third_Base]
[%Fielding_Shortstop]
[%Fielding_Leftfield]
[%Fielding_Centerfield]
[%Fielding_Rightfield]

[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
