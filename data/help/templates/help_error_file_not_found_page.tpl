<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Help page not found</title>
</head>
<body>
<h1>Help page not found</h1>
<p>The help page <b>[%FILENAME]</b> was not found in [%PATH].</p>
<p>Open the help index to find the page you want.</p>
<div><a href="help_index.html">Help index</a></div>
</body>
</html>
