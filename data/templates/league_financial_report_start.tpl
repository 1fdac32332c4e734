<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<h1>[%TITLE]</h1>
<table class="league_money">
<tr><td class="league_money_box">[%BOX1]</td><td class="league_money_box">[%BOX2]</td><td class="league_money_box">[%BOX3]</td></tr>
<tr><td class="league_money_box">[%BOX4]</td><td class="league_money_box">[%BOX5]</td><td class="league_money_box">[%BOX6]</td></tr>
</table>
<h2>Highest paid players of the [%LEAGUE_NAME]</h2>
[%PLAYERS]
<h2>Teams</h2>
