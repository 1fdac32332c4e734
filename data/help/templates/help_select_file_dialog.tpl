<h2>Select file dialog</h2>
<p>Choose a file: pick a folder on the left and a file on the right.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
