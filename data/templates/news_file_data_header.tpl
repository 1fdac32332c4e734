<tr class="head"><td><b>[%DATE]</b></td></tr>
