<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Simulation results</title>
</head>
<body style="font-family: sans-serif; font-size: 14px;">
<p>Hello [%HM_FIRST_NAME],</p>
[%CONTENT]
<p>Your front office</p>
</body>
</html>
