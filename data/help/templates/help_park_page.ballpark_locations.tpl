<h2>Ballpark: ballpark locations</h2>
<p>Where each hit location lies on the park's picture (edit the coordinates and press Enter).</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
