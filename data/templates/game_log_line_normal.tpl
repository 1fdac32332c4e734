<tr class="[%CLASS]"><td class="block">[%TITLE]</td><td>[%TEXT]</td></tr>
