<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>[%TITLE]</title>
<style>
body { background-color: #FFFFFF; color: #1E2A38; font-size: 11; padding: 8 }
h1 { color: #163A5F }
h2 { color: #163A5F }
.hhl { color: #163A5F; font-weight: bold; font-size: 14 }
.hcl { color: #1E2A38 }
.hnav { color: #4A5A6A }
a { color: #1F5FA8 }
a:hover { color: #C03020 }
td.hbar { background-color: #163A5F; color: #FFFFFF; font-weight: bold; padding: 4 }
</style>
</head>
<body>
<table><tr><td class="hbar">[%TITLE]</td></tr></table>
<div class="hnav"><a href="help_index.html">Help index</a></div>
<div>
[%CONTENT]
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
