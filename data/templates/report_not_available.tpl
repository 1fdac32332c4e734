<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
<p>This report is written by a later version of the program.</p>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
