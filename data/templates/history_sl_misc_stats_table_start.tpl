<h3 class="history_caption">Miscellaneous</h3>
<table class="history_table">
<tr class="history_head"><th class="history_l">Team</th><th>Exp W</th><th>Exp L</th><th>Diff</th><th>All-Stars</th><th>All-Stars to date</th><th>Batter Awards</th><th>Pitcher Awards</th><th>Rookie Awards</th><th>Fielding Awards</th><th>Attendance</th><th>Payroll</th><th>Balance</th></tr>
