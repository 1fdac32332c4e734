<tr><td class="spacer"></td></tr>
