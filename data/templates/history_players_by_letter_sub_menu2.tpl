<table class="history_menu">
<tr><td>[%Link1] | [%Link2] | [%Link3]</td></tr>
</table>
