<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>[%TITLE]</title>
</head>
<body>
<h1>[%TITLE]</h1>
<p>[%CONTENT]</p>
</body>
</html>
