<table class="history_menu">
<tr><td>[%Link1] | [%Link2] | Charts: [%Link3], [%Link4] | Registers: [%Link5], [%Link6] | Leaders: [%Link7], [%Link8]</td></tr>
</table>
