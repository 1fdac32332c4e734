<h2>Coach Page: editor</h2>
<p>Change his name, ratings and other data (commissioner mode).</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
