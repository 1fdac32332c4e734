<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="stylesheet" type="text/css" href="styles.css">
<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_VIZ]
<table class="news_leagues">
<tr class="head"><td colspan="2">Leagues</td></tr>
[%LEAGUES_LIST]
</table>
</body>
</html>
