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
<tr class="head"><td colspan="2">[%FirstName] [%Nickname] [%LastName]</td><td colspan="2"><img src="[%TEAM_LOGO_40]" width="40" height="40" alt="[%TEAMNICK]"> [%TEAM_NAME] ([%LEAGUENAME])</td></tr>
<tr><td class="name">Age</td><td>[%Age]</td><td class="name">Occupation</td><td>[%NormalOccupation]</td></tr>
<tr><td class="name">Born</td><td>[%DOB] in [%BornIn]</td><td class="name">Salary</td><td>[%Salary]</td></tr>
<tr><td class="name">Nationality</td><td>[%Nationality]</td><td class="name">Contract Left</td><td>[%DurationLeft]</td></tr>
<tr><td class="name">Height / Weight</td><td>[%Height] / [%Weight]</td><td class="name">Scouting Focus</td><td>[%ScoutPreference]</td></tr>
</table>
<table class="data coach_ratings">
<tr class="head"><td colspan="2">Coaching</td><td colspan="2">Scouting</td><td colspan="2">Training</td></tr>
<tr><td class="name">Handle Rookies</td><td>[%HandleRookies]</td><td class="name">Major League</td><td>[%ScoutMajor]</td><td class="name">Arms</td><td>[%HealArms]</td></tr>
<tr class="g"><td class="name">Handle Veterans</td><td>[%HandleVeterans]</td><td class="name">Minor League</td><td>[%ScoutMinor]</td><td class="name">Legs</td><td>[%HealLegs]</td></tr>
<tr><td class="name">Handle Players</td><td>[%HandlePlayers]</td><td class="name">International</td><td>[%ScoutInternational]</td><td class="name">Back</td><td>[%HealBack]</td></tr>
<tr class="g"><td class="name">Teach Hitting</td><td>[%TeachHitting]</td><td class="name">Amateur</td><td>[%ScoutAmateur]</td><td class="name">Other</td><td>[%HealOther]</td></tr>
<tr><td class="name">Teach Pitching</td><td>[%TeachPitching]</td><td></td><td></td><td class="name">Fatigue Recovery</td><td>[%FatigueRecovery]</td></tr>
<tr class="g"><td class="name">Teach Fielding</td><td>[%TeachFielding]</td><td></td><td></td><td></td><td></td></tr>
</table>
<table class="data managing_history">
<tr class="head"><td colspan="10">Managing History</td></tr>
<tr class="head"><td>Year</td><td>League</td><td>Team</td><td>G</td><td>W</td><td>L</td><td>Pct</td><td>Finish</td><td>Postseason</td></tr>
[%ManagingHistory]
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
