<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="subtitle"><b>[%LEAGUE_NAME]</b> - [%TITLE]</div>
<div class="letters">[%LETTERS]</div>
[%CONTENT]
<div class="letters">[%LETTERS2]</div>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
