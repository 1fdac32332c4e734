<!DOCTYPE html>
<html lang="en">
<head>
<title>Page too long</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_WIDE]
<h1>Page too long</h1>
<p>This page is too long to show inside the program. It has been opened in your web browser.</p>
<p><a href="[%URL]">Open the page in the web browser again</a></p>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
