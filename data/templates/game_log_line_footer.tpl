<tr class="totals"><td colspan="2">[%TEXT]</td></tr>
