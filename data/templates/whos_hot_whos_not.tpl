<table class="team_hot_cold">
<tr><td class="team_column"><table class="data"><tr><td class="line0_l" colspan="3">Who's hot</td></tr>[%LINES_HOT]</table></td>
<td class="team_column"><table class="data"><tr><td class="line0_l" colspan="3">Who's not</td></tr>[%LINES_NOT]</table></td></tr>
</table>
