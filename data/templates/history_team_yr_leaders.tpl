<table class="history_table">
<tr><td class="history_half">[%BATTING]</td><td class="history_half">[%PITCHING]</td></tr>
</table>
