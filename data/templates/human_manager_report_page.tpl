<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_COACH]
<h1>[%TITLE]</h1>
<div class="subtitle">[%SUBTITLE]</div>
<table class="data personal_data">
<tr class="head"><td colspan="2">[%FirstName] [%Nickname] [%LastName]</td></tr>
<tr><td class="name">Age</td><td>[%Age]</td></tr>
<tr><td class="name">Born</td><td>[%DOB]</td></tr>
<tr><td class="name">Nationality</td><td>[%Nationality]</td></tr>
</table>
<table class="data managing_history">
<tr class="head"><td colspan="10">Managing History</td></tr>
<tr class="head"><td>Year</td><td>League</td><td>Team</td><td>G</td><td>W</td><td>L</td><td>Pct</td><td>Finish</td><td>Postseason</td></tr>
[%ManagingHistory]
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
