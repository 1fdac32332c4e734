<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_WIDE]
<table class="page_header" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]">
<tr><td class="header_title"><b>[%LEAGUE_NAME]</b><br>[%TITLE]</td><td class="header_date">[%DATE]</td></tr>
</table>
<table class="game_log">
