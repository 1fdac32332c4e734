<table class="team_money">
<tr class="head" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]"><td class="logo"><a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO_40]" width="40" height="40" alt=""></a></td><td colspan="2"><b>[%TEAM_NAME]</b> - [%TITLE] <span class="small">[%DATE]</span></td></tr>
<tr><td class="team_money_column" colspan="2">
<table class="data">
<tr><td class="line0_l" colspan="2">Team</td></tr>
<tr class="g"><td class="name">Focus</td><td class="value">[%Focus]</td></tr>
<tr><td class="name">Staff payroll</td><td class="value">[%StaffPayroll]</td></tr>
<tr class="g"><td class="name">Player payroll</td><td class="value">[%PlayerPayroll]</td></tr>
<tr><td class="name">Current budget</td><td class="value">[%CurrentBudget]</td></tr>
<tr class="g"><td class="name">Projected balance</td><td class="value" style="color:[%ProjectedBalanceColor]">[%ProjectedBalance]</td></tr>
<tr><td class="name">Average player salary</td><td class="value">[%AveragePlayerSalary]</td></tr>
<tr class="g"><td class="name">League average salary</td><td class="value">[%LeagueAverageSalary]</td></tr>
<tr><td class="line0_l" colspan="2">Highest paid players</td></tr>
<tr><td class="name"><a href="../players/player_[%HighestPaidPlayerID1].html">[%HighestPaidPlayerName1]</a></td><td class="value">[%HighestPaidPlayerSalary1]</td></tr>
<tr class="g"><td class="name"><a href="../players/player_[%HighestPaidPlayerID2].html">[%HighestPaidPlayerName2]</a></td><td class="value">[%HighestPaidPlayerSalary2]</td></tr>
<tr><td class="name"><a href="../players/player_[%HighestPaidPlayerID3].html">[%HighestPaidPlayerName3]</a></td><td class="value">[%HighestPaidPlayerSalary3]</td></tr>
<tr class="g"><td class="name"><a href="../players/player_[%HighestPaidPlayerID4].html">[%HighestPaidPlayerName4]</a></td><td class="value">[%HighestPaidPlayerSalary4]</td></tr>
<tr><td class="name"><a href="../players/player_[%HighestPaidPlayerID5].html">[%HighestPaidPlayerName5]</a></td><td class="value">[%HighestPaidPlayerSalary5]</td></tr>
</table>
</td>
<td class="team_money_column">
<table class="data">
<tr><td class="line0_l"></td><td class="line0">This season</td><td class="line0">Last season</td></tr>
<tr class="g"><td class="name">Attendance</td><td class="value">[%AttendanceCurr]</td><td class="value">[%AttendanceLastSeason]</td></tr>
<tr><td class="name">Attendance per game</td><td class="value">[%AttendancePerGameCurr]</td><td class="value">[%AttendancePerGameLastSeason]</td></tr>
<tr class="g"><td class="name">Gate revenue</td><td class="value">[%GateRevenueCurr]</td><td class="value">[%GateRevenueLastSeason]</td></tr>
<tr><td class="name">Playoff revenue</td><td class="value">[%PlayoffRevenueCurr]</td><td class="value">[%PlayoffRevenueLastSeason]</td></tr>
<tr class="g"><td class="name">Media revenue</td><td class="value">[%MediaRevenueCurr]</td><td class="value">[%MediaRevenueLastSeason]</td></tr>
<tr><td class="name">Merchandising revenue</td><td class="value">[%MerchandisingRevenueCurr]</td><td class="value">[%MerchandisingRevenueLastSeason]</td></tr>
<tr class="g"><td class="name">Revenue sharing</td><td class="value">[%RevenueSharingCurr]</td><td class="value">[%RevenueSharingLastSeason]</td></tr>
<tr><td class="name">Cash from owner</td><td class="value" style="color:[%CASHCurrColor]">[%CASHCurr]</td><td class="value" style="color:[%CASHLastSeasonColor]">[%CASHLastSeason]</td></tr>
<tr class="g"><td class="name">Player expenses</td><td class="value">[%PlayerExpensesCurr]</td><td class="value">[%PlayerExpensesLastSeason]</td></tr>
<tr><td class="name">Staff expenses</td><td class="value">[%StaffExpensesCurr]</td><td class="value">[%StaffExpensesLastSeason]</td></tr>
<tr class="g"><td class="name"><b>Balance</b></td><td class="value" style="color:[%BALANCECurrColor]"><b>[%BALANCECurr]</b></td><td class="value" style="color:[%BALANCELastSeasonColor]"><b>[%BALANCELastSeason]</b></td></tr>
</table>
</td></tr>
</table>
