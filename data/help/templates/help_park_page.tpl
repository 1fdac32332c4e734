<h2>Ballpark</h2>
<p>A club's ballpark: its dimensions, its picture, its weather and where it stands.</p>
<div><a href="help_index.html">Help index</a></div>
