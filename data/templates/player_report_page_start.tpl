<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_PLAYER]
<h1>[%TITLE]</h1>
<div class="subtitle">[%SUBTITLE]</div>
[%PLAYER_DATA1]
<table class="player_blocks">
<tr><td class="player_block">[%PLAYER_DATA2]</td><td class="player_block">[%PLAYER_DATA3]</td></tr>
<tr><td class="player_block">[%PLAYER_DATA4]</td><td class="player_block">[%PERSONALITYRATINGS]</td></tr>
</table>
[%GAMELOGLAST10GAMES]
