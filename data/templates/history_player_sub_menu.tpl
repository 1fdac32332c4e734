<table class="history_menu">
<tr><td class="history_letters">[%Menu]</td></tr>
</table>
