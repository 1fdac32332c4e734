<table class="history_menu">
<tr><td class="history_teams">[%Menu]</td></tr>
</table>
