<!DOCTYPE html>
<html lang="en">
<head>
<title>Page not found</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_WIDE]
<h1>Page not found</h1>
<p>The page <b>[%FILENAME]</b> does not exist in [%PATH].</p>
<p>Report pages are written when a link to them is followed; a page of a game, a player or a team that is no longer in the world cannot be written.</p>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
