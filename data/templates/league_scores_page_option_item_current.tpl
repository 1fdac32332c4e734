<option value="[%VALUE]" selected>[%TEXT]</option>
