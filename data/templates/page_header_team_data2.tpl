<table class="team_data" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">
<tr><td class="caption">[%TEAM_NAME]</td><td>[%POSITION]</td><td>Record: [%RECORD]</td><td>Magic number: [%MAGIC]</td></tr>
<tr><td class="caption">Last 10: [%LAST10]</td><td>Runs: [%RUNS]</td><td>Runs against: [%RUNS_AGAINST]</td><td>Payroll: [%PAYROLL]</td></tr>
</table>
